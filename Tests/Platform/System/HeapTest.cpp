#include <gtest/gtest.h>

#include "Platform/System/Heap.h"
#include "Platform/System/ProcessStatus.h"

#include <cstring>
#include <memory>
#include <vector>

namespace
{
#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
	constexpr bool ourSanitizerAllocator = true;
#else
	constexpr bool ourSanitizerAllocator = false;
#endif

	SIZE_T ResidentBytes()
	{
		PROCESS_MEMORY_COUNTERS counters{};
		EXPECT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)));
		return counters.WorkingSetSize;
	}
}

// Blocks small enough to come from the heap itself, freed below one that stays: the allocator cannot
// shrink the heap's end, so the pages stay resident until they are handed back.
TEST(Heap, CompactingGivesTheFreedPagesBetweenLiveBlocksBackToTheSystem)
{
	if (ourSanitizerAllocator)
	{
		GTEST_SKIP() << "the sanitizer's allocator keeps freed memory by design";
	}
	constexpr std::size_t blockBytes = 32 * 1024;
	constexpr std::size_t blockCount = 2048;
	std::vector<std::unique_ptr<char[]>> blocks;
	for (std::size_t index = 0; index < blockCount; ++index)
	{
		blocks.push_back(std::make_unique<char[]>(blockBytes));
		std::memset(blocks.back().get(), 1, blockBytes);
	}
	const std::unique_ptr<char[]> last = std::make_unique<char[]>(blockBytes);
	blocks.clear();

	const SIZE_T before = ResidentBytes();
	HeapCompact(GetProcessHeap(), 0);
	const SIZE_T after = ResidentBytes();
	EXPECT_GT(before, after + blockBytes * blockCount / 2) << "resident before " << before << " bytes, after " << after;
}
