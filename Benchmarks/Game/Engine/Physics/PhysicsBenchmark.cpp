#include <benchmark/benchmark.h>

#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"

#include <cmath>
#include <filesystem>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr float ourTile = 200.0f;
	constexpr int ourTilesPerSide = 16;

	// A level's collision: 256 touching floor tiles, 44 wall blocks around them on the tiles' edges
	// (300 static Environment boxes), the player's three colliders and the characters, which walk
	// in circles between passes.
	class LevelWorld
	{
	public:
		explicit LevelWorld(const int anEnemyCount, const bool aFewExtras)
		{
			const std::filesystem::path previous = std::filesystem::current_path();
			std::filesystem::current_path(TARNWICK_DATA_DIR);
			myPhysics.Init();
			std::filesystem::current_path(previous);

			for (int x = 0; x < ourTilesPerSide; ++x)
			{
				for (int z = 0; z < ourTilesPerSide; ++z)
				{
					AddStaticBox({ Coordinate(x), -25.0f, Coordinate(z) }, { ourTile, 50.0f, ourTile });
				}
			}
			for (int index = 0; index < 11; ++index)
			{
				const float along = Coordinate(index) * 16.0f / 11.0f;
				const float edge = Coordinate(ourTilesPerSide);
				for (const Vector3f& position : { Vector3f(along, 150.0f, -ourTile), Vector3f(along, 150.0f, edge),
						 Vector3f(-ourTile, 150.0f, along), Vector3f(edge, 150.0f, along) })
				{
					AddStaticBox(position, { ourTile * 16.0f / 11.0f, 300.0f, ourTile });
				}
			}

			AddCharacter(CollisionLayer::Player, 40.0f, true);
			for (int index = 0; index < anEnemyCount; ++index)
			{
				AddCharacter(CollisionLayer::Enemies, 35.0f, aFewExtras ? false : true);
			}
			if (aFewExtras)
			{
				for (int index = 0; index < 5; ++index)
				{
					AddMover(CollisionLayer::Projectiles, 12.0f, true, 60.0f);
				}
				for (int index = 0; index < 12; ++index)
				{
					AddMover(CollisionLayer::Default, 100.0f, true, 0.0f);
				}
			}
			myObjects.Update();
		}

		// Moves every character a step along its circle, as the object update would.
		void Step()
		{
			++myFrame;
			for (std::size_t index = 0; index < myMovers.size(); ++index)
			{
				Mover& mover = myMovers[index];
				const float angle = 0.02f * static_cast<float>(myFrame) + static_cast<float>(index);
				mover.object->GetTransform()->SetLocalPosition(
					mover.center + Vector3f(std::cos(angle), 0.0f, std::sin(angle)) * mover.reach);
				for (Ptr<Collider>& collider : mover.colliders)
				{
					collider->UpdateBounds();
				}
			}
		}

		Physics myPhysics;

	private:
		struct Mover
		{
			Ptr<GameObject> object;
			std::vector<Ptr<Collider>> colliders;
			Vector3f center;
			float reach;
		};

		static float Coordinate(const int aTile)
		{
			return (static_cast<float>(aTile) + 0.5f) * ourTile;
		}

		void AddStaticBox(const Vector3f& aCenter, const Vector3f& aSize)
		{
			Ptr<BoxCollider> box = GameObjectManager::CreateGameObject("Level", aCenter, {})->AddComponent<BoxCollider>();
			box->SetSize(aSize);
			box->SetLayer(CollisionLayer::Environment);
			box->SetStatic(true);
		}

		// A body resting on the floor, a trigger probe ahead and, for the player and heavy enemies, a
		// ground sensor below.
		void AddCharacter(const CollisionLayer aLayer, const float aRadius, const bool aSensor)
		{
			Mover& mover = AddMover(aLayer, aRadius, false, aRadius);
			Ptr<SphereCollider> probe = mover.object->AddComponent<SphereCollider>();
			probe->SetLayer(aLayer);
			probe->SetTrigger(true);
			probe->SetRadius(aRadius * 2.0f);
			probe->SetOffset({ 0.0f, 0.0f, aRadius * 2.0f });
			mover.colliders.push_back(probe.StaticCast<Collider>());
			if (aSensor)
			{
				Ptr<BoxCollider> sensor = mover.object->AddComponent<BoxCollider>();
				sensor->SetLayer(aLayer);
				sensor->SetTrigger(true);
				sensor->SetSize({ aRadius, 10.0f, aRadius });
				mover.colliders.push_back(sensor.StaticCast<Collider>());
			}
		}

		Mover& AddMover(const CollisionLayer aLayer, const float aRadius, const bool aTrigger, const float aHeight)
		{
			const float seed = static_cast<float>(myMovers.size());
			const Vector3f center(Coordinate(2) + std::fmod(seed * 397.0f, ourTile * 12.0f), aHeight - 1.0f,
				Coordinate(2) + std::fmod(seed * 631.0f, ourTile * 12.0f));
			Ptr<GameObject> object = GameObjectManager::CreateGameObject("Mover", center, {});
			Ptr<SphereCollider> body = object->AddComponent<SphereCollider>();
			body->SetLayer(aLayer);
			body->SetTrigger(aTrigger);
			body->SetRadius(aRadius);
			myMovers.push_back({ object, { body.StaticCast<Collider>() }, center, 150.0f });
			return myMovers.back();
		}

		Debugger myDebugger;
		JsonParser myParser;
		GameObjectManager myObjects;
		std::vector<Mover> myMovers;
		int myFrame = 0;
	};

	// 300 statics and 60 moving colliders: the player's three, 20 enemies with a body and a probe,
	// 5 projectiles and 12 Default triggers.
	void PhysicsPassInALevel(benchmark::State& aState)
	{
		LevelWorld world(20, true);
		for (auto _ : aState)
		{
			world.Step();
			world.myPhysics.Update();
		}
		aState.counters["colliders"] = static_cast<double>(world.myPhysics.GetColliderCount());
	}

	// The same statics with 60 enemies of three colliders each.
	void PhysicsPassInALevelWithSixtyEnemies(benchmark::State& aState)
	{
		LevelWorld world(60, false);
		for (auto _ : aState)
		{
			world.Step();
			world.myPhysics.Update();
		}
		aState.counters["colliders"] = static_cast<double>(world.myPhysics.GetColliderCount());
	}

	// An enemy's line of sight to the player across the level, as enemies cast it.
	void PhysicsRaycastInALevel(benchmark::State& aState)
	{
		LevelWorld world(20, true);
		world.Step();
		world.myPhysics.Update();
		RaycastHit hit;
		int hits = 0;
		for (auto _ : aState)
		{
			hits += world.myPhysics.Raycast({ 500.0f, 50.0f, 500.0f }, { 1.0f, -0.05f, 0.7f }, 10000.0f, true, 7, hit) ? 1 : 0;
			benchmark::DoNotOptimize(hit);
		}
		aState.counters["hits"] = static_cast<double>(hits);
	}
}

BENCHMARK(PhysicsPassInALevel)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsPassInALevelWithSixtyEnemies)->Unit(benchmark::kMicrosecond);
BENCHMARK(PhysicsRaycastInALevel)->Unit(benchmark::kMicrosecond);
