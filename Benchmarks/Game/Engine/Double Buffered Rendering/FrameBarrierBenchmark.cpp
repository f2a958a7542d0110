#include <benchmark/benchmark.h>

#include "Game/Engine/Double Buffered Rendering/FrameBarrier.h"

#include <thread>

namespace
{
	// The barrier's own cost in one frame pair: the two meetings of the render side with a logic
	// side that does nothing but meet it.
	void FrameBarrierTwoMeetings(benchmark::State& aState)
	{
		FrameBarrier barrier(2);
		std::thread logic([&barrier] {
			while (barrier.Sync() && barrier.Sync())
			{
			}
		});
		for (auto _ : aState)
		{
			barrier.Sync();
			barrier.Sync();
		}
		barrier.Cancel();
		logic.join();
	}
}

BENCHMARK(FrameBarrierTwoMeetings)->UseRealTime();
