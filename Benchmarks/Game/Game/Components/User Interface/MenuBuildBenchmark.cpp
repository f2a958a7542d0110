#include <benchmark/benchmark.h>

#include "../../../../../Tests/Support/EmptyScene.h"
#include "BenchmarkEngine.h"
#include "HeadlessServices.h"

#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/GameWorld.h"
#include "Game/Game/Components/User Interface/MenuManagerPrefab.h"
#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"

#include <chrono>
#include <memory>
#include <string>

namespace
{
	// The game world on one empty scene of the given name, in a 1920 by 1080 window as the menus read
	// it, where a whole menu tree is built and taken down again.
	class MenuWorld
	{
	public:
		explicit MenuWorld(const std::string& aScene)
		{
			myWorld.Init({ std::make_shared<EmptyScene>(aScene) });
			WindowManager::GetInstance()->SetFullscreen(false);
			WindowManager::SetWindowedSize(1920, 1080);
			myServices.StepWorld(myWorld, 1.0f / 60.0f);
		}

		// Seconds the prefab's build takes. As in a rebuild after a resize, the tree built before goes
		// in a destroy sweep only after the new one stands, outside the time: the fonts and textures
		// both use stay loaded.
		template <typename TPrefab>
		double Build(const CommonUtilities::Vector3f& aPosition)
		{
			const std::chrono::steady_clock::time_point start = std::chrono::steady_clock::now();
			Ptr<GameObject> built = GameObjectManager::Instantiate<TPrefab>(aPosition, {}).template StaticCast<GameObject>();
			const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
			if (!myPrevious.Expired())
			{
				myPrevious->Destroy();
				GameObjectManager::GetInstance()->DestroyMarked();
			}
			myPrevious = built;
			return seconds;
		}

	private:
		Ptr<GameObject> myPrevious;
		HeadlessServices myServices;
		GameWorld myWorld;
	};

	template <typename TPrefab>
	void BuildMenu(benchmark::State& aState, const std::string& aScene, const CommonUtilities::Vector3f& aPosition, const bool& aCached)
	{
		const BenchmarkEngine engine(L"Menu build");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		MenuWorld world(aScene);
		if (aCached)
		{
			world.Build<TPrefab>(aPosition);
		}
		for (auto _ : aState)
		{
			aState.SetIterationTime(world.Build<TPrefab>(aPosition));
		}
	}

	// The menu scene's whole menu (background and five screens) at 1920 by 1080, as a resize rebuilds
	// it. The first build loads its fonts and textures; it is the first only when nothing before it
	// in the process loaded them: run it alone for the figure.
	void MenuManagerBuildFirst(benchmark::State& aState)
	{
		BuildMenu<MenuManagerPrefab>(aState, "Menu", {}, false);
	}

	void MenuManagerBuildCached(benchmark::State& aState)
	{
		BuildMenu<MenuManagerPrefab>(aState, "Menu", {}, true);
	}

	// The game scene's pause manager (pause menu, controls and options) at 1920 by 1080.
	void PauseManagerBuildFirst(benchmark::State& aState)
	{
		BuildMenu<PauseManagerPrefab>(aState, "Game", { 0.0f, 0.0f, -10.0f }, false);
	}

	void PauseManagerBuildCached(benchmark::State& aState)
	{
		BuildMenu<PauseManagerPrefab>(aState, "Game", { 0.0f, 0.0f, -10.0f }, true);
	}
}

BENCHMARK(MenuManagerBuildFirst)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(MenuManagerBuildCached)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PauseManagerBuildFirst)->Iterations(1)->UseManualTime()->Unit(benchmark::kMillisecond);
BENCHMARK(PauseManagerBuildCached)->UseManualTime()->Unit(benchmark::kMillisecond);
