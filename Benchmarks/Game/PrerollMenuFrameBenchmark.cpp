#include <benchmark/benchmark.h>

#include "../../Tests/Support/WindowEvents.h"
#include "BenchmarkGameRun.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"

#include <string>

namespace
{
	bool IsSceneShown(const std::string& aName)
	{
		return SceneManager::GetCurrentScene()->GetName() == aName;
	}

	// Whole frames of the game's start at 1280 by 720: the pre-roll's backdrop and logos over the
	// music. Its clock runs a tenth as fast, so that the measured frames stay in the pre-roll however
	// many the benchmark takes; a frame's work does not depend on how far the logos have faded.
	void GameFramePreroll(benchmark::State& aState)
	{
		bool ended = false;
		GameMainHooks hooks;
		hooks.fixedStep = 1.0f / 600.0f;
		hooks.atBarrier = [&ended] { ended = ended || !IsSceneShown("Preroll"); };
		RunGameFrames(aState, hooks);
		if (ended)
		{
			aState.SkipWithError("the pre-roll ended while it was measured");
		}
	}

	// Whole frames of the menu at rest, once Esc has skipped the logos and the menu's fade-in is over.
	void GameFrameMenu(benchmark::State& aState)
	{
		bool escDown = false;
		GameMainHooks hooks;
		hooks.atBarrier = [&escDown] {
			if (escDown || IsSceneShown("Preroll"))
			{
				escDown = !escDown;
				PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, escDown);
			}
		};
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR,
			[] { return IsSceneShown("Menu") && GameObjectManager::Find("Screen Fade").Expired(); });
	}
}

BENCHMARK(GameFramePreroll)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFrameMenu)->UseRealTime()->Unit(benchmark::kMillisecond);
