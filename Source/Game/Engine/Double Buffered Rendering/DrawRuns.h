#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

// Calls aDraw(first record, count) once for each longest run of consecutive records whose batch
// key equals that of the run's first record, in list order.
template <typename TRecord, typename TKey, typename TDraw>
void ForEachBatch(const std::vector<TRecord>& someRecords, const TKey& aKey, const TDraw& aDraw)
{
	auto first = someRecords.begin();
	while (first != someRecords.end())
	{
		const auto key = aKey(*first);
		const auto last = std::find_if(first + 1, someRecords.end(), [&](const TRecord& aRecord) { return !(aKey(aRecord) == key); });
		aDraw(*first, static_cast<std::size_t>(last - first));
		first = last;
	}
}

// Calls aDraw(first record, count) for consecutive chunks of at most aChunkSize records.
template <typename TRecord, typename TDraw>
void ForEachChunk(const std::vector<TRecord>& someRecords, const std::size_t aChunkSize, const TDraw& aDraw)
{
	for (std::size_t first = 0; first < someRecords.size(); first += aChunkSize)
	{
		aDraw(someRecords[first], std::min(aChunkSize, someRecords.size() - first));
	}
}
