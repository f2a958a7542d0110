#include <benchmark/benchmark.h>

#include "../../../../Tests/Support/LevelDocument.h"
#include "BenchmarkEngine.h"
#include "HeadlessServices.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/Spawner.h"
#include "Game/Game/Scene Loader/Grid.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

#include <chrono>
#include <memory>
#include <string>

namespace
{
	// The tests' generated level of about 500 entries: kit floors, walls and props with colliders,
	// portals, groups and some of each level object. The engine runs from the data folder, so the name
	// climbs out of its scene folder to the benchmark data's.
	const std::string ourYard = "../../../Tests/Data/Levels/Bench Yard";

	class EmptyScene : public Scene
	{
	public:
		void Init() override { myName = "Empty"; }
		void Load() override {}
	};

	// What a built level holds that its frames pay for: the static colliders the physics tests
	// against, and the enemies it can have alive at once, placed or waiting in spawners.
	struct BuiltLevel
	{
		int staticColliders = 0;
		int enemies = 0;
	};

	BuiltLevel CountBuiltLevel()
	{
		BuiltLevel built;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			for (Ptr<Collider>& collider : object->GetComponents<Collider>())
			{
				built.staticColliders += collider->IsStatic() ? 1 : 0;
			}
			built.enemies += object->GetName() == "Enemy Flying" || object->GetName() == "Enemy Grounded" ? 1 : 0;
		}
		for (Ptr<Spawner>& spawner : Level::GetSpawners())
		{
			built.enemies += static_cast<int>(spawner->GetEntries().size());
		}
		return built;
	}

	// The game world as the game sets it up, on a scene that builds nothing, so that each load below
	// starts from an empty world.
	class LoadWorld
	{
	public:
		LoadWorld() { myWorld.Init({ std::make_shared<EmptyScene>() }); }

		// The level built as the game scene builds it, grid included; the world is emptied afterwards,
		// outside the time.
		double Load(const std::string& aLevel)
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
			UnitySceneLoader::LoadScene(aLevel);
			const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
			myBuilt = CountBuiltLevel();
			Grid::Unload();
			GameObjectManager::ClearScene(true);
			return seconds;
		}

		const BuiltLevel& GetBuilt() const { return myBuilt; }

	private:
		HeadlessServices myServices;
		GameWorld myWorld;
		BuiltLevel myBuilt;
	};

	void Load(benchmark::State& aState, const std::string& aLevel, const bool& aCached)
	{
		BenchmarkEngine engine(L"Scene load");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		LoadWorld world;
		if (aCached)
		{
			world.Load(aLevel);
		}
		for (auto _ : aState)
		{
			aState.SetIterationTime(world.Load(aLevel));
		}
		// The entries that build an object.
		const LevelDocument::SceneFile document(aLevel, LevelDocument::ourData / "Json/Scenes");
		aState.counters["entries"] = static_cast<double>(document.GetPlaced().size());
		aState.counters["static_colliders"] = world.GetBuilt().staticColliders;
		aState.counters["enemies"] = world.GetBuilt().enemies;
	}

	// The first load, which reads the kit's models and textures from disk. It is the first only when
	// nothing before it in the process read them: run it alone for the figure.
	void SceneLoadFirst(benchmark::State& aState, const std::string& aLevel)
	{
		Load(aState, aLevel, false);
	}

	// Every load after the first, with the models and textures already held.
	void SceneLoadCached(benchmark::State& aState, const std::string& aLevel)
	{
		Load(aState, aLevel, true);
	}
}

BENCHMARK_CAPTURE(SceneLoadFirst, BenchYard, ourYard)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadCached, BenchYard, ourYard)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadFirst, Hub, std::string("Hub"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadCached, Hub, std::string("Hub"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadFirst, Level1, std::string("Level 1"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadCached, Level1, std::string("Level 1"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadFirst, Level2, std::string("Level 2"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadCached, Level2, std::string("Level 2"))->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadFirst, Level3, std::string("Level 3"))->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(SceneLoadCached, Level3, std::string("Level 3"))->UseManualTime()->Unit(benchmark::kMillisecond);
