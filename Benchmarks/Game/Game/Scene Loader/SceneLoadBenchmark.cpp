#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "HeadlessServices.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Game/Components/Level Flow/Level.h"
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

	// The game world as the game sets it up, on a scene that builds nothing, so that each load below
	// starts from an empty world.
	class LoadWorld
	{
	public:
		LoadWorld() { myWorld.Init({ std::make_shared<EmptyScene>() }); }

		// The level built as the game scene builds it, grid included; the world is emptied afterwards,
		// outside the time.
		double LoadYard()
		{
			GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
			const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
			UnitySceneLoader::LoadScene(ourYard);
			const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
			Grid::Unload();
			GameObjectManager::ClearScene(true);
			return seconds;
		}

	private:
		HeadlessServices myServices;
		GameWorld myWorld;
	};

	void Load(benchmark::State& aState, const bool& aCached)
	{
		BenchmarkEngine engine(L"Scene load");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		LoadWorld world;
		if (aCached)
		{
			world.LoadYard();
		}
		for (auto _ : aState)
		{
			aState.SetIterationTime(world.LoadYard());
		}
	}

	// The first load, which reads the kit's models and textures from disk. It is the first only when
	// nothing before it in the process read them: run it alone for the figure.
	void SceneLoadFirst(benchmark::State& aState)
	{
		Load(aState, false);
	}

	// Every load after the first, with the models and textures already held.
	void SceneLoadCached(benchmark::State& aState)
	{
		Load(aState, true);
	}
}

BENCHMARK(SceneLoadFirst)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(SceneLoadCached)->UseManualTime()->Unit(benchmark::kMillisecond);
