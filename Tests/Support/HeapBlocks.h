#pragma once

#include "Platform/System/ProcessStatus.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <cstring>
#include <memory>
#include <vector>

// Blocks of heap memory for the tests of what the process keeps resident.

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
// The sanitizers' allocators keep freed memory by design.
inline constexpr bool ourSanitizerAllocator = true;
#else
inline constexpr bool ourSanitizerAllocator = false;
#endif

inline SIZE_T ResidentBytes()
{
	PROCESS_MEMORY_COUNTERS counters{};
	EXPECT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)));
	return counters.WorkingSetSize;
}

using HeapBlocks = std::vector<std::unique_ptr<char[]>>;

// Every block written to, so that its pages are resident.
inline HeapBlocks AllocateTouched(const std::size_t aBlockBytes, const std::size_t aBlockCount)
{
	HeapBlocks blocks;
	for (std::size_t index = 0; index < aBlockCount; ++index)
	{
		blocks.push_back(std::make_unique<char[]>(aBlockBytes));
		std::memset(blocks.back().get(), 1, aBlockBytes);
	}
	return blocks;
}

// Blocks small enough to come from the heap itself, freed below one that stays: the allocator cannot
// shrink the heap's end, so their pages stay resident until they are handed back. Returns the block
// that stays.
inline std::unique_ptr<char[]> FreeTouchedBlocksBelowOneThatStays(const std::size_t aBlockBytes, const std::size_t aBlockCount)
{
	HeapBlocks blocks = AllocateTouched(aBlockBytes, aBlockCount);
	std::unique_ptr<char[]> stays = std::make_unique<char[]>(aBlockBytes);
	blocks.clear();
	return stays;
}
