#include <gtest/gtest.h>

#include "HeapBlocks.h"
#include "Platform/System/Heap.h"

#include <cstddef>
#include <latch>
#include <malloc.h>
#include <thread>

namespace
{
	std::size_t BytesTakenFromTheSystem()
	{
		const struct mallinfo2 heap = mallinfo2();
		return heap.arena + heap.hblkhd;
	}
}

// Pages freed below a block that stays go back only when handed back.
TEST(Heap, CompactingGivesTheFreedPagesBetweenLiveBlocksBackToTheSystem)
{
	if (ourSanitizerAllocator)
	{
		GTEST_SKIP() << "the sanitizer's allocator keeps freed memory by design";
	}
	constexpr std::size_t blockBytes = 32 * 1024;
	constexpr std::size_t blockCount = 2048;
	const std::unique_ptr<char[]> stays = FreeTouchedBlocksBelowOneThatStays(blockBytes, blockCount);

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
		const std::unique_ptr<char[]> stays = FreeTouchedBlocksBelowOneThatStays(blockBytes, blockCount);
		freed.count_down();
		measured.wait();
	});
	freed.wait();
	const std::size_t before = BytesTakenFromTheSystem();
	std::size_t after = 0;
	std::thread second([&] {
		const HeapBlocks blocks = AllocateTouched(blockBytes, blockCount);
		after = BytesTakenFromTheSystem();
	});
	second.join();
	measured.count_down();
	first.join();
	EXPECT_LT(after, before + blockBytes * blockCount / 2) << "taken from the system before " << before << " bytes, after " << after;
}
