#include <benchmark/benchmark.h>

#include "../../Tests/Support/WindowEvents.h"
#include "BenchmarkGameRun.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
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

	// Whole frames of the main menu at rest in a 1280 by 720 window, asked for at the first meeting as
	// the options' resolution list would, once Esc has skipped the logos and the menu's fade-in is
	// over. Esc is pressed once, and again only if the logos still show long after: on the main menu
	// it would end the game.
	void GameFrameMenu(benchmark::State& aState)
	{
		constexpr int EscRetryMeetings = 30;
		int meeting = 0;
		bool escDown = false;
		GameMainHooks hooks;
		hooks.atBarrier = [&meeting, &escDown] {
			if (meeting == 0)
			{
				WindowManager::SetResolution(1280, 720);
			}
			if (escDown || (IsSceneShown("Preroll") && meeting % EscRetryMeetings == 0))
			{
				escDown = !escDown;
				PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, escDown);
			}
			++meeting;
		};
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR,
			[] { return IsSceneShown("Menu") && GameObjectManager::Find("Screen Fade").Expired(); });
	}
}

BENCHMARK(GameFramePreroll)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFrameMenu)->UseRealTime()->Unit(benchmark::kMillisecond);
