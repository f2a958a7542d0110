#include <benchmark/benchmark.h>

#include "Game/GameMain.h"

#include <SDL_events.h>

#include <filesystem>

namespace
{
	// Whole frames of the game with an empty world (the pre-roll scene has no objects yet) in a
	// 1280 by 720 window: from one present to the next, with the logic frame running alongside,
	// the clear, the barrier's two meetings and the present. Each iteration is one frame.
	void GameFrameEmptyWorld(benchmark::State& aState)
	{
		const std::filesystem::path previous = std::filesystem::current_path();
		std::filesystem::current_path(TARNWICK_DATA_DIR);
		bool running = true;
		GameMainHooks hooks;
		hooks.adjustStartParameters = [](Vesk::EngineCreateParameters& aParameters) {
			aParameters.windowStyle = 0;
			aParameters.windowSize = { 1280, 720 };
		};
		hooks.beforePresent = [&] {
			if (running && !aState.KeepRunning())
			{
				running = false;
				SDL_Event close{};
				close.type = SDL_QUIT;
				SDL_PushEvent(&close);
			}
		};
		if (GameMain(hooks) != 0 || running)
		{
			aState.SkipWithError("the game did not run");
		}
		std::filesystem::current_path(previous);
		aState.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
	}
}

BENCHMARK(GameFrameEmptyWorld)->UseRealTime()->Unit(benchmark::kMillisecond);
