#include <gtest/gtest.h>

#include "Platform/System/Heap.h"
#include "Platform/System/ProcessStatus.h"

#include <cstring>
#include <latch>
#include <malloc.h>
#include <memory>
#include <thread>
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

	std::size_t BytesTakenFromTheSystem()
	{
		const struct mallinfo2 heap = mallinfo2();
		return heap.arena + heap.hblkhd;
	}

	using Blocks = std::vector<std::unique_ptr<char[]>>;

	Blocks Allocate(const std::size_t aBlockBytes, const std::size_t aBlockCount)
	{
		Blocks blocks;
		for (std::size_t index = 0; index < aBlockCount; ++index)
		{
			blocks.push_back(std::make_unique<char[]>(aBlockBytes));
			std::memset(blocks.back().get(), 1, aBlockBytes);
		}
		return blocks;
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
	Blocks blocks = Allocate(blockBytes, blockCount);
	const std::unique_ptr<char[]> last = std::make_unique<char[]>(blockBytes);
	blocks.clear();

	const SIZE_T before = ResidentBytes();
	HeapCompact(GetProcessHeap(), 0);
	const SIZE_T after = ResidentBytes();
	EXPECT_GT(before, after + blockBytes * blockCount / 2) << "resident before " << before << " bytes, after " << after;
}

// The game's threads hand work and its memory to each other all the time (scenes loaded on one, drawn on
// another): pages one thread freed must serve the next thread's blocks, not sit in a heap of its own.
TEST(Heap, AThreadReusesThePagesAnotherThreadFreedWhileThatThreadStillRuns)
{
	if (ourSanitizerAllocator)
	{
		GTEST_SKIP() << "the sanitizer's allocator keeps freed memory by design";
	}
	constexpr std::size_t blockBytes = 4 * 1024;
	constexpr std::size_t blockCount = 2048;
	std::latch freed(1);
	std::latch measured(1);
	std::thread first([&] {
		Blocks blocks = Allocate(blockBytes, blockCount);
		const std::unique_ptr<char[]> last = std::make_unique<char[]>(blockBytes);
		blocks.clear();
		freed.count_down();
		measured.wait();
	});
	freed.wait();
	const std::size_t before = BytesTakenFromTheSystem();
	std::size_t after = 0;
	std::thread second([&] {
		const Blocks blocks = Allocate(blockBytes, blockCount);
		after = BytesTakenFromTheSystem();
	});
	second.join();
	measured.count_down();
	first.join();
	EXPECT_LT(after, before + blockBytes * blockCount / 2) << "taken from the system before " << before << " bytes, after " << after;
}
