#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"
#include "FourBoxFloor.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "FrameTiming.h"

#include <memory>

namespace
{
	// A little longer than the shot, so that each round also runs the frames of its hand-over to Walk.
	constexpr int ourShotFrames = 370;

	// The hub as the shot needs it: the floor under the pedestal, the game's camera, the reticle and
	// the player, the third keystone already won.
	class HubScene : public Scene
	{
	public:
		void Init() override { myName = "Hub"; }

		void Load() override
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			Level::GetName() = "Hub";
			CreateFourBoxFloor();
			GameObjectManager::Instantiate<CameraPrefab>({}, {});
			GameObjectManager::CreateGameObject("Reticle", {}, {});
			myPlayer = GameObjectManager::Instantiate<PlayerPrefab>({}, {});
			myPlayer->GetTransform()->SetWorldPosition({ -200.0f, 1200.0f, 0.0f });
		}

		Ptr<PlayerPrefab>& GetPlayer() { return myPlayer; }

	private:
		Ptr<PlayerPrefab> myPlayer;
	};

	class HubWorld
	{
	public:
		HubWorld()
		{
			myWorld.Init({ myScene });
			Frame();
			// As the level select leaves it: the opening sequence has played.
			myScene->GetPlayer()->GetComponent<PlayerStateMachine>()->SetState(PlayerStateId::Walk, false);
			myScene->GetPlayer()->SetActive(true);
			Frame();
		}

		void Frame()
		{
			myServices.StepWorld(myWorld, ourFrame);
		}

		// The third keystone just carried home, its earlier returns cleared away.
		void StartShot()
		{
			if (Ptr<GameObject> earlier = GameObjectManager::Find("Crystal"); !earlier.Expired())
			{
				earlier->Destroy();
			}
			Ptr<PlayerPrefab>& player = myScene->GetPlayer();
			PlayerStats::Statistics& statistics = player->GetComponent<PlayerStats>()->GetBlackboard();
			statistics.Get<int>(PlayerStatsKey::KeystoneProgress) = 3;
			statistics.Get<int>(PlayerStatsKey::CollectedKeystone) = 3;
			player->GetComponent<PlayerStateMachine>()->SetState(PlayerStateId::NextLevel, true);
		}

	private:
		HeadlessServices myServices;
		std::shared_ptr<HubScene> myScene = std::make_shared<HubScene>();
		GameWorld myWorld;
	};

	// One logic frame of the hub while the player is in the next-level shot: the flight, the camera
	// move, the keystone's backwards clip, the dip's fades and everything else the hub's world runs.
	// The shot starts again each time it ends; its set-up is not timed.
	void NextLevelLogicFrame(benchmark::State& aState)
	{
		BenchmarkEngine engine(L"Next-level frame");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		HubWorld world;
		int frame = 0;
		for (auto _ : aState)
		{
			if (frame++ % ourShotFrames == 0)
			{
				aState.PauseTiming();
				world.StartShot();
				aState.ResumeTiming();
			}
			world.Frame();
		}
	}
}

BENCHMARK(NextLevelLogicFrame)->Unit(benchmark::kMicrosecond);
