/*
 * Checks how a list of records is cut into consecutive runs, by size and by equal key, by
 * collecting each run as a start index and a count and comparing the whole sequence with a
 * hand-written table.
 */
#include <gtest/gtest.h>

#include "Game/Engine/Double Buffered Rendering/DrawRuns.h"

#include <cstddef>
#include <utility>
#include <vector>

namespace
{
	using Span = std::pair<std::size_t, std::size_t>;

	// The runs as (index of the first record, record count).
	std::vector<Span> CollectChunks(const std::vector<int>& someRecords, const std::size_t aChunkSize)
	{
		std::vector<Span> runs;
		// The index comes from subtracting addresses, which is only defined because the callback's
		// reference points into someRecords itself and not to a copy.
		ForEachChunk(someRecords, aChunkSize, [&](const int& aFirst, const std::size_t aCount)
			{ runs.emplace_back(static_cast<std::size_t>(&aFirst - someRecords.data()), aCount); });
		return runs;
	}
}

TEST(DrawRuns, LinesAreDrawnInChunksOfAtMostTheChunkSizeInListOrder)
{
	struct Case
	{
		std::size_t lines;
		std::vector<Span> chunks;
	};
	const Case cases[] = {
		{ 0, {} },
		{ 1, { { 0, 1 } } },
		{ 999, { { 0, 999 } } },
		{ 1000, { { 0, 1000 } } },
		{ 1001, { { 0, 1000 }, { 1000, 1 } } },
		{ 2000, { { 0, 1000 }, { 1000, 1000 } } },
		{ 2500, { { 0, 1000 }, { 1000, 1000 }, { 2000, 500 } } },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(CollectChunks(std::vector<int>(testCase.lines), 1000), testCase.chunks) << testCase.lines << " lines";
	}
}

TEST(DrawRuns, BatchesAreTheLongestRunsOfEqualKeys)
{
	struct Case
	{
		std::vector<int> keys;
		std::vector<Span> batches;
	};
	const Case cases[] = {
		{ {}, {} },
		{ { 7 }, { { 0, 1 } } },
		{ { 1, 1, 1 }, { { 0, 3 } } },
		{ { 1, 1, 2, 1 }, { { 0, 2 }, { 2, 1 }, { 3, 1 } } },
		{ { 1, 2, 2, 3, 3, 3 }, { { 0, 1 }, { 1, 2 }, { 3, 3 } } },
	};
	for (const Case& testCase : cases)
	{
		std::vector<Span> batches;
		// The key is the record itself. For 1, 1, 2, 1 the last 1 is a batch of its own, as only
		// neighbours are joined.
		ForEachBatch(testCase.keys, [](const int& aKey) { return aKey; }, [&](const int& aFirst, const std::size_t aCount)
			{ batches.emplace_back(static_cast<std::size_t>(&aFirst - testCase.keys.data()), aCount); });
		EXPECT_EQ(batches, testCase.batches) << testCase.keys.size() << " records";
	}
}
