#include <benchmark/benchmark.h>

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Engine/Physics/Physics.h"
#include "LevelColliders.h"

#include <filesystem>
#include <optional>

namespace
{
	// The managers a level's collision needs, with the level in them, started.
	class LevelWorld
	{
	public:
		explicit LevelWorld(const int anEnemyCount, const bool aFewExtras)
		{
			const std::filesystem::path previous = std::filesystem::current_path();
			std::filesystem::current_path(TARNWICK_DATA_DIR);
			myPhysics.Init();
			std::filesystem::current_path(previous);
			myLevel.emplace(anEnemyCount, aFewExtras);
			myObjects.Update();
		}

		void Step() { myLevel->Step(); }

		Physics myPhysics;

	private:
		Debugger myDebugger;
		JsonParser myParser;
		GameObjectManager myObjects;
		std::optional<LevelColliders> myLevel;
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
