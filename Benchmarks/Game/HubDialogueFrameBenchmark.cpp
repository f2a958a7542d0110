#include <benchmark/benchmark.h>

#include "../../Tests/Support/PlayerInHub.h"
#include "../../Tests/Support/WayIntoTheGame.h"
#include "../../Tests/Support/WindowEvents.h"
#include "BenchmarkGameRun.h"

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/DialogueManager.h"

namespace
{
	// Whole frames of the game in the hub with the player standing, reached from the start as a
	// player goes there; with a dialogue, the sample one is queued on arrival and its box stays open
	// on its first line. The difference between the two is what the open box costs a frame.
	void RunHubFrames(benchmark::State& aState, const bool aWithDialogue)
	{
		bool queued = false;
		WayIntoTheGame way;
		GameMainHooks hooks;
		hooks.atBarrier = [&] {
			if (!IsPlayerWalkingInHub())
			{
				PushGesture(way.Next());
				return;
			}
			if (aWithDialogue && !queued)
			{
				DialogueManager::GetInstance().Raw()->Enqueue("Sample");
				queued = true;
			}
		};
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR,
			[aWithDialogue] { return IsPlayerWalkingInHub() && (!aWithDialogue || !GameObjectManager::Find("Dialogue").Expired()); });
	}

	void GameFrameHubStanding(benchmark::State& aState)
	{
		RunHubFrames(aState, false);
	}

	void GameFrameHubWithDialogueOpen(benchmark::State& aState)
	{
		RunHubFrames(aState, true);
	}
}

BENCHMARK(GameFrameHubStanding)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFrameHubWithDialogueOpen)->UseRealTime()->Unit(benchmark::kMillisecond);
