#include <benchmark/benchmark.h>

#include "BenchmarkGameRun.h"

namespace
{
	// Whole frames of the game with an empty world (the pre-roll scene has no objects yet) in a
	// 1280 by 720 window: from one present to the next, with the logic frame running alongside,
	// the clear, the barrier's two meetings and the present. Each iteration is one frame.
	void GameFrameEmptyWorld(benchmark::State& aState)
	{
		RunGameFrames(aState, {});
	}
}

BENCHMARK(GameFrameEmptyWorld)->UseRealTime()->Unit(benchmark::kMillisecond);
