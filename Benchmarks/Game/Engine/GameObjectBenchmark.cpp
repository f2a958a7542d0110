#include <benchmark/benchmark.h>

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

namespace
{
	template <int Tag>
	class Counting : public Component
	{
	public:
		void Update() override
		{
			++myUpdates;
		}

		int myUpdates = 0;
	};

	// One pass of starts and updates over a populated scene: 10,000 objects, each with its
	// Transform and three components.
	void GameObjectManagerUpdate(benchmark::State& aState)
	{
		GameObjectManager manager;
		for (int index = 0; index < 10000; ++index)
		{
			Ptr<GameObject> object = GameObjectManager::CreateGameObject("Object", {}, {});
			object->AddComponent<Counting<0>>();
			object->AddComponent<Counting<1>>();
			object->AddComponent<Counting<2>>();
		}
		manager.Update();
		for (auto _ : aState)
		{
			manager.Update();
			benchmark::ClobberMemory();
		}
		aState.SetItemsProcessed(aState.iterations() * 10000);
	}

	template <int Tag>
	class Leaf final : public Component
	{
	};

	template <template <int> class TComponent>
	void GetLastOfEightComponents(benchmark::State& aState)
	{
		GameObjectManager manager;
		Ptr<GameObject> object = GameObjectManager::CreateGameObject("Object", {}, {});
		object->AddComponent<TComponent<0>>();
		object->AddComponent<TComponent<1>>();
		object->AddComponent<TComponent<2>>();
		object->AddComponent<TComponent<3>>();
		object->AddComponent<TComponent<4>>();
		object->AddComponent<TComponent<5>>();
		object->AddComponent<TComponent<6>>();
		object->AddComponent<TComponent<7>>();
		for (auto _ : aState)
		{
			Ptr<TComponent<7>> found = object->GetComponent<TComponent<7>>();
			benchmark::DoNotOptimize(found);
		}
	}

	// The last of eight components after the Transform, the longest walk: for a final class
	// (a concrete component) and for a class that may have subclasses (dynamic_cast per entry).
	void GetComponentOfEightFinal(benchmark::State& aState)
	{
		GetLastOfEightComponents<Leaf>(aState);
	}

	void GetComponentOfEightNonFinal(benchmark::State& aState)
	{
		GetLastOfEightComponents<Counting>(aState);
	}
}

BENCHMARK(GameObjectManagerUpdate)->Unit(benchmark::kMillisecond);
BENCHMARK(GetComponentOfEightFinal);
BENCHMARK(GetComponentOfEightNonFinal);
