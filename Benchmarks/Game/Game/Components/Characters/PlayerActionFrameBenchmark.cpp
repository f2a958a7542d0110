#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"
#include "FourBoxFloor.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/InputSourceResolver.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Game/Game/Components/User Interface/PlayerReticlePrefab.h"
#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WinUser.h"
#include "FrameTiming.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourPlayerStart(0.0f, 1200.0f, 0.0f);
	// While aiming, a click every half second: a shot clip, then the arms raised again.
	constexpr int ourClickInterval = 30;

	// The four-box floor in a level other than the hub, the game's following camera, the player, the
	// aiming reticle and the input source resolver of "Essentials".
	class KitScene : public Scene
	{
	public:
		void Init() override { myName = "Kit"; }

		void Load() override
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			Level::GetName() = "Level 1";
			CreateFourBoxFloor();
			GameObjectManager::Instantiate<CameraPrefab>({}, {});
			myPlayer = GameObjectManager::Instantiate<PlayerPrefab>(ourPlayerStart, {});
			myKit = { myPlayer.StaticCast<GameObject>(), GameObjectManager::Instantiate<PlayerReticlePrefab>({}, {}).StaticCast<GameObject>(),
				GameObjectManager::CreateGameObject("Essentials", {}, {}) };
			myKit.back()->AddComponent<InputSourceResolver>();
		}

		Ptr<PlayerPrefab>& GetPlayer() { return myPlayer; }
		std::vector<Ptr<GameObject>>& GetKit() { return myKit; }

	private:
		Ptr<PlayerPrefab> myPlayer;
		std::vector<Ptr<GameObject>> myKit;
	};

	// The game world around the scene, with the player kept in one state: whenever it leaves, it is
	// put back at the start and the state entered again between frames. A frame runs as the game
	// world's does, but only the updates of the player's objects are timed, and the physics pass
	// apart.
	class KitWorld
	{
	public:
		explicit KitWorld(const int& aState)
			: myState(aState)
		{
			myWorld.Init({ myScene });
			Vesk::Time::Update(ourFrame);
			myWorld.Update();
			myScene->GetPlayer()->SetActive(true);
			for (Ptr<GameObject>& object : myScene->GetKit())
			{
				myKitObjects.insert(object.Raw());
			}
			myServices.GetInput().HandleMessage(WM_KEYDOWN, static_cast<WPARAM>('W'), 0);
			if (myState == PlayerStateId::RangedAttack)
			{
				myServices.GetInput().HandleMessage(WM_RBUTTONDOWN, 0, 0);
			}
		}

		// Seconds the player's objects took.
		double Frame()
		{
			Steer();
			Vesk::Time::Update(ourFrame);
			myServices.ReadInput();
			std::vector<Ptr<GameObject>> objects = GameObjectManager::GetGameObjects();
			for (Ptr<GameObject>& object : objects)
			{
				if (object->IsActiveInHierarchy())
				{
					object->StartPendingComponents();
				}
			}
			double kitSeconds = 0.0;
			for (Ptr<GameObject>& object : objects)
			{
				if (!object->IsActiveInHierarchy())
				{
					continue;
				}
				const auto start = std::chrono::steady_clock::now();
				object->Update();
				if (myKitObjects.contains(object.Raw()))
				{
					kitSeconds += SecondsSince(start);
				}
			}
			const auto physicsStart = std::chrono::steady_clock::now();
			Physics::GetInstance()->Update();
			myPhysicsSeconds += SecondsSince(physicsStart);
			ParticleEngine::GetInstance()->Update();
			GameObjectManager::GetInstance()->DestroyMarked();
			AudioManager::GetInstance()->Update();
			myServices.GetRenderBuffer().Swap();
			KeepState();
			return kitSeconds;
		}

		double TakePhysicsSeconds()
		{
			const double seconds = myPhysicsSeconds;
			myPhysicsSeconds = 0.0;
			return seconds;
		}

		// The times the state was entered again, and the fireballs thrown.
		int GetEntries() const { return myEntries; }
		int GetShots() const { return myShots; }

	private:
		// The mouse circles the window's centre, so that the reticle, and an aiming player, turn.
		void Steer()
		{
			const float angle = 0.05f * static_cast<float>(myFrame);
			const int x = 640 + static_cast<int>(200.0f * std::cos(angle));
			const int y = 360 + static_cast<int>(200.0f * std::sin(angle));
			myServices.GetInput().HandleMessage(WM_MOUSEMOVE, 0, MAKELPARAM(static_cast<WORD>(x), static_cast<WORD>(y)));
			if (myState == PlayerStateId::RangedAttack && myFrame % ourClickInterval == 0)
			{
				myServices.GetInput().HandleMessage(WM_LBUTTONDOWN, 0, 0);
			}
			else if (myState == PlayerStateId::RangedAttack && myFrame % ourClickInterval == 1)
			{
				myServices.GetInput().HandleMessage(WM_LBUTTONUP, 0, 0);
			}
			++myFrame;
		}

		void KeepState()
		{
			Ptr<Player> player = myScene->GetPlayer()->GetComponent<Player>();
			PlayerStats::Statistics& statistics = player->GetStats()->GetBlackboard();
			int& ammo = statistics.Get<int>(PlayerStatsKey::Ammo);
			myShots += statistics.Get<int>(PlayerStatsKey::MaxAmmo) - ammo;
			ammo = statistics.Get<int>(PlayerStatsKey::MaxAmmo);
			statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
			if (player->GetStateMachine()->GetState() != myState)
			{
				player->GetTransform()->SetWorldPosition(ourPlayerStart);
				player->GetStateMachine()->SetState(myState, true);
				++myEntries;
			}
		}

		HeadlessServices myServices;
		std::shared_ptr<KitScene> myScene = std::make_shared<KitScene>();
		GameWorld myWorld;
		std::unordered_set<const GameObject*> myKitObjects;
		int myState;
		int myFrame = 0;
		int myEntries = 0;
		int myShots = 0;
		double myPhysicsSeconds = 0.0;
	};

	// One logic frame of the player held in one state: its states, animator, character physics,
	// stats and smoke, the reticle following the mouse and the input source resolver. A roll and a
	// roll attack are entered again as they end; aiming, the player throws a fireball every half
	// second. "physics_us" is the physics pass of the same frame; "entries" and "shots" count, over
	// the whole run, the state's entries and the fireballs thrown.
	void PlayerKitLogicFrame(benchmark::State& aState, const int aPlayerState)
	{
		BenchmarkEngine engine(L"Player kit frame");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		KitWorld world(aPlayerState);
		for (int frame = 0; frame < 120; ++frame)
		{
			world.Frame();
		}
		world.TakePhysicsSeconds();
		for (auto _ : aState)
		{
			aState.SetIterationTime(world.Frame());
		}
		aState.counters["physics_us"] = world.TakePhysicsSeconds() * 1e6 / static_cast<double>(aState.iterations());
		aState.counters["entries"] = world.GetEntries();
		aState.counters["shots"] = world.GetShots();
	}
}

BENCHMARK_CAPTURE(PlayerKitLogicFrame, Roll, PlayerStateId::Roll)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayerKitLogicFrame, RollAttack, PlayerStateId::RollAttack)->UseManualTime()->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(PlayerKitLogicFrame, RangedAttack, PlayerStateId::RangedAttack)->UseManualTime()->Unit(benchmark::kMicrosecond);
