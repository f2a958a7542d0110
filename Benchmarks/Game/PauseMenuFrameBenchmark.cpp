#include <benchmark/benchmark.h>

#include "../../Tests/Support/PlayerInHub.h"
#include "../../Tests/Support/WayIntoTheGame.h"
#include "../../Tests/Support/WindowEvents.h"
#include "BenchmarkGameRun.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

namespace
{
	bool IsPauseMenuShown()
	{
		Ptr<GameObject> menu = GameObjectManager::Find("Pause Menu");
		return !menu.Expired() && menu->IsActiveInHierarchy();
	}

	// Whole frames of the paused hub at 1280 by 720, reached from the start as a player goes there
	// and paused with Esc: the stopped world drawn under the pause menu's tint, panel and buttons.
	// The window is asked for at the first meeting, as the options' resolution list would.
	void GameFramePauseMenuOverHub(benchmark::State& aState)
	{
		bool windowAskedFor = false;
		bool escDown = false;
		bool paused = false;
		WayIntoTheGame way;
		GameMainHooks hooks;
		hooks.atBarrier = [&] {
			if (!windowAskedFor)
			{
				WindowManager::SetResolution(1280, 720);
				windowAskedFor = true;
			}
			if (!IsPlayerWalkingInHub() && !paused)
			{
				PushGesture(way.Next());
				return;
			}
			if (!paused || escDown)
			{
				escDown = !escDown;
				paused = true;
				PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, escDown);
			}
		};
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR, IsPauseMenuShown);
	}
}

BENCHMARK(GameFramePauseMenuOverHub)->UseRealTime()->Unit(benchmark::kMillisecond);
