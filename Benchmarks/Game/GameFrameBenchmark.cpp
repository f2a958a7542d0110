#include <benchmark/benchmark.h>

#include "../../Tests/Support/MirroredFolder.h"
#include "../../Tests/Support/PlayerInHub.h"
#include "../../Tests/Support/WayIntoTheGame.h"
#include "BenchmarkGameRun.h"
#include "BenchmarkParticles.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "LevelColliders.h"

#include <optional>

namespace
{
	// Whole frames of the game in the hub with the player standing, reached from the start as a
	// player goes there, in a 1280 by 720 window: from one present to the next, with the logic frame
	// running alongside, the clear, the barrier's two meetings and the present. Each iteration is one
	// frame.
	void GameFrameEmptyWorld(benchmark::State& aState)
	{
		WayIntoTheGame way;
		GameMainHooks hooks;
		hooks.atBarrier = [&way] { PushGesture(way.Next()); };
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR, IsPlayerWalkingInHub);
	}

	// Whole frames of a level-sized world, built at the first meeting and kept beside the hub the
	// game goes on to build, measured once the hub stands: the level's 300 static boxes
	// and 60 moving colliders, whose characters take a step at every later meeting, and 5,000
	// particles over the level's middle, which a perspective camera looks down on from one side.
	void GameFrameLevelWithParticles(benchmark::State& aState)
	{
		const MirroredFolder data(TARNWICK_DATA_DIR);
		WriteBenchmarkParticleDocuments(data.GetPath());
		std::optional<LevelColliders> level;
		WayIntoTheGame way;
		GameMainHooks hooks;
		hooks.atBarrier = [&level, &way] {
			PushGesture(way.Next());
			if (level)
			{
				level->Step();
				return;
			}
			level.emplace(20, true);
			const float middle = LevelColliders::GetSize() * 0.5f;
			Ptr<GameObject> camera = GameObjectManager::CreateGameObject("Camera", { middle, 1200.0f, middle - 1200.0f }, { 45.0f, 0.0f, 0.0f });
			camera->SetDestroyOnSceneChange(false);
			camera->AddComponent<Camera>()->SetNearPlane(10.0f);
			CreateBenchmarkEmitters({ middle, 0.0f, middle });
		};
		RunGameFrames(aState, hooks, data.GetPath(), IsPlayerWalkingInHub);
	}
}

BENCHMARK(GameFrameEmptyWorld)->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK(GameFrameLevelWithParticles)->UseRealTime()->Unit(benchmark::kMillisecond);
