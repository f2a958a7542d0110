#include <benchmark/benchmark.h>

#include "../../Tests/Support/PlayerInHub.h"
#include "../../Tests/Support/WayIntoTheGame.h"
#include "../../Tests/Support/WindowEvents.h"
#include "BenchmarkGameRun.h"

namespace
{
	// Frames each way: long enough to turn and run, short enough to stay on the floor.
	constexpr int ourFramesEachWay = 40;

	// Whole frames of the game in the stand-in hub, reached from the start as a player goes there,
	// with the player running back and forth across the floor (W, then S) behind the following
	// camera: its states, animator, character physics, footsteps and dust in the logic frame, the
	// shadow pass, the lit floor and the golem in the render frame.
	void GameFrameHubWithRunningPlayer(benchmark::State& aState)
	{
		int runningFrames = -1;
		WayIntoTheGame way;
		GameMainHooks hooks;
		hooks.atBarrier = [&runningFrames, &way] {
			if (runningFrames < 0 && !IsPlayerWalkingInHub())
			{
				PushGesture(way.Next());
				return;
			}
			const int leg = ++runningFrames % (2 * ourFramesEachWay);
			if (leg == 0 || leg == ourFramesEachWay)
			{
				const bool forwards = leg == 0;
				PushKey(forwards ? SDL_SCANCODE_S : SDL_SCANCODE_W, forwards ? SDLK_s : SDLK_w, false);
				PushKey(forwards ? SDL_SCANCODE_W : SDL_SCANCODE_S, forwards ? SDLK_w : SDLK_s, true);
			}
		};
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR, IsPlayerWalkingInHub);
	}
}

BENCHMARK(GameFrameHubWithRunningPlayer)->UseRealTime()->Unit(benchmark::kMillisecond);
