#include <benchmark/benchmark.h>

#include "../../../../../Tests/Support/PreparedWalk.h"

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"
#include "LevelColliders.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Enemies/Enemy.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "FrameTiming.h"

#include <chrono>
#include <cmath>
#include <memory>
#include <unordered_set>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourEnemiesPerRole = 30;
	// Chasers start out within sight of the player and are put back when they come within the
	// closest; attackers strike from a ring of their own, where thirty fit side by side, and lunge in.
	constexpr float ourChaseDistance = 1100.0f;
	constexpr float ourClosestChase = 800.0f;
	constexpr float ourAttackDistance = 600.0f;
	// Above 0, below which the player respawns and enemies are lost.
	constexpr float ourFloorTop = 1000.0f;

	struct Role
	{
		Ptr<Enemy> enemy;
		Vector3f start;
		int state;
	};

	Vector3f LevelCentre()
	{
		const float half = LevelColliders::GetSize() * 0.5f;
		return { half, ourFloorTop, half };
	}

	// The level's 300 static boxes, the player in its middle and 60 enemies of level 1, half of each
	// kind, half of them chasing the player from all sides and half striking at it.
	class EnemyScene : public Scene
	{
	public:
		void Init() override { myName = "Enemies"; }

		void Load() override
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			Level::GetName() = "Level 1";
			LevelColliders::CreateStatics(ourFloorTop);
			myPlayer = GameObjectManager::Instantiate<PlayerPrefab>(LevelCentre(), {});
			for (int index = 0; index < 2 * ourEnemiesPerRole; ++index)
			{
				const bool chasing = index % 2 == 0;
				const float angle = 6.2831853f * static_cast<float>(index / 2) / static_cast<float>(ourEnemiesPerRole);
				const Vector3f start =
					LevelCentre() + Vector3f(std::sin(angle), 0.0f, std::cos(angle)) * (chasing ? ourChaseDistance : ourAttackDistance);
				const Vector3f facing(0.0f, angle * 57.295776f + 180.0f, 0.0f);
				Ptr<GameObject> object = index % 4 < 2 ? GameObjectManager::Instantiate<EnemyFlyingPrefab>(start, facing).StaticCast<GameObject>()
													   : GameObjectManager::Instantiate<EnemyGroundedPrefab>(start, facing).StaticCast<GameObject>();
				Ptr<Enemy> enemy = object->GetComponent<Enemy>();
				enemy->SetLevel(1);
				myRoles.push_back({ enemy, start, chasing ? EnemyStateId::Moving : EnemyStateId::Attacking });
			}
		}

		Ptr<PlayerPrefab>& GetPlayer() { return myPlayer; }
		std::vector<Role>& GetRoles() { return myRoles; }

	private:
		Ptr<PlayerPrefab> myPlayer;
		std::vector<Role> myRoles;
	};

	// The game world around the scene. A frame runs as the game world's does, but the enemies'
	// objects are updated apart from the rest, so that their part and the physics pass can be timed
	// on their own.
	class EnemyWorld
	{
	public:
		EnemyWorld()
		{
			myWorld.Init({ myScene });
			Vesk::Time::Update(ourFrame);
			myWorld.Update();
			PrepareWalk();
			myScene->GetPlayer()->SetActive(true);
			for (Role& role : myScene->GetRoles())
			{
				myEnemyObjects.insert(role.enemy->GetGameObject().Raw());
				myEnemyObjects.insert(role.enemy->GetTransform()->FindChild("Model")->GetGameObject().Raw());
			}
		}

		// Seconds the enemies' own updates took, with their sight rays.
		double Frame()
		{
			Vesk::Time::Update(ourFrame);
			CommonUtilities::ActionManager::Update();
			CommonUtilities::InputFocusStack::Update();
			std::vector<Ptr<GameObject>> objects = GameObjectManager::GetGameObjects();
			for (Ptr<GameObject>& object : objects)
			{
				if (object->IsActiveInHierarchy())
				{
					object->StartPendingComponents();
				}
			}
			for (Ptr<GameObject>& object : objects)
			{
				if (object->IsActiveInHierarchy() && !myEnemyObjects.contains(object.Raw()))
				{
					object->Update();
				}
			}
			const auto enemiesStart = std::chrono::steady_clock::now();
			for (Ptr<GameObject>& object : objects)
			{
				if (myEnemyObjects.contains(object.Raw()))
				{
					object->Update();
				}
			}
			const double enemySeconds = SecondsSince(enemiesStart);
			const auto physicsStart = std::chrono::steady_clock::now();
			Physics::GetInstance()->Update();
			myPhysicsSeconds += SecondsSince(physicsStart);
			GameObjectManager::GetInstance()->DestroyMarked();
			AudioManager::GetInstance()->Update();
			myServices.GetRenderBuffer().Swap();
			KeepRoles();
			return enemySeconds;
		}

		double TakePhysicsSeconds()
		{
			const double seconds = myPhysicsSeconds;
			myPhysicsSeconds = 0.0;
			return seconds;
		}

	private:
		// A chaser that came close, or an enemy that left its part, starts it again where it began. The
		// player stays put and never dies of the blows.
		void KeepRoles()
		{
			for (Role& role : myScene->GetRoles())
			{
				Ptr<Transform>& transform = role.enemy->GetTransform();
				const bool tooClose = role.state == EnemyStateId::Moving &&
					(transform->GetWorldPosition() - LevelCentre()).Length() < ourClosestChase;
				if (tooClose || role.enemy->GetStateMachine()->GetState() != role.state)
				{
					transform->SetWorldPosition(role.start);
					role.enemy->GetStateMachine()->SetState(role.state, true);
				}
			}
			Ptr<PlayerPrefab>& player = myScene->GetPlayer();
			player->GetTransform()->SetWorldPosition(LevelCentre());
			PlayerStats::Statistics& statistics = player->GetComponent<Player>()->GetStats()->GetBlackboard();
			statistics.Get<int>(PlayerStatsKey::Health) = statistics.Get<int>(PlayerStatsKey::MaxHealth);
		}

		HeadlessServices myServices;
		std::shared_ptr<EnemyScene> myScene = std::make_shared<EnemyScene>();
		GameWorld myWorld;
		std::unordered_set<const GameObject*> myEnemyObjects;
		double myPhysicsSeconds = 0.0;
	};

	// One logic frame of 60 enemies' own components (states with their sight rays, the enemies, their
	// animators, spawn growth, damage flash and character physics) in a level of 300 static boxes.
	// "physics_us" is the physics pass of the same frame, over the level, the player and the enemies.
	void SixtyEnemiesLogicFrame(benchmark::State& aState)
	{
		BenchmarkEngine engine(L"Enemies frame");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		EnemyWorld world;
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
	}
}

BENCHMARK(SixtyEnemiesLogicFrame)->UseManualTime()->Unit(benchmark::kMicrosecond);
