#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "FrameTiming.h"

namespace
{
	// One update of the player's Animator while it runs: the clip's clock, the pose of every joint of
	// the golem and its skinning matrices. The player's logic frame reports this as the animator's share.
	void AnimatorUpdate(benchmark::State& aState)
	{
		BenchmarkEngine engine(L"Animator");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		Debugger debugger;
		GameObjectManager objects;
		Ptr<GameObject> player = GameObjectManager::CreateGameObject("Player", {}, {});
		player->AddComponent<MeshRenderer>()->SetModel("Animations/Golem/SK_golem.fbx", true, "Animated_Textured",
			L"Textures/PlayerTexture.dds", L"", L"");
		Ptr<Animator> animator = player->AddComponent<Animator>();
		animator->PlayPlayerClip(PlayerClipId::Run, 0.0f, true, false);
		Vesk::Time::Update(ourFrame);
		for (auto _ : aState)
		{
			animator->Update();
			benchmark::ClobberMemory();
		}
	}
}

BENCHMARK(AnimatorUpdate)->Unit(benchmark::kMicrosecond);
