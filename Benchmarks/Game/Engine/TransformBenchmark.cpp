#include <benchmark/benchmark.h>

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

namespace
{
	// A leaf eight levels below its root whose parent was moved since the last query, so the
	// parent's local matrix is rebuilt and every level is multiplied again.
	void WorldMatrixAtDepthEightWithDirtyParent(benchmark::State& aState)
	{
		GameObjectManager manager;
		Ptr<Transform> parent;
		Ptr<Transform> leaf = GameObjectManager::CreateGameObject("Root", { 1.0f, 2.0f, 3.0f }, { 10.0f, 20.0f, 30.0f })->GetTransform();
		for (int depth = 1; depth <= 8; ++depth)
		{
			const float value = static_cast<float>(depth);
			Ptr<Transform> next = GameObjectManager::CreateGameObject("Level", { value, -value, 0.5f * value },
				{ 5.0f * value, -7.0f * value, 3.0f * value })->GetTransform();
			next->SetParent(leaf);
			parent = leaf;
			leaf = next;
		}
		float angle = 0.0f;
		for (auto _ : aState)
		{
			angle += 1.0f;
			parent->SetLocalRotation({ angle, 0.0f, 0.0f });
			Vesk::Matrix4x4 world = leaf->GetWorldMatrix();
			benchmark::DoNotOptimize(world);
		}
	}
}

BENCHMARK(WorldMatrixAtDepthEightWithDirtyParent);
