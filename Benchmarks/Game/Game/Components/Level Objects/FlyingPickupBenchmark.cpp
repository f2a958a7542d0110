/*
 * Measures the pickups' update alone by calling it on each component directly, so the object
 * manager's own frame adds nothing to the time. The clock is advanced once, before the loop, and
 * every iteration runs on that same step.
 */
#include <benchmark/benchmark.h>

#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Objects/CurrencyPickup.h"
#include "FrameTiming.h"

#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourPickupCount = 100;
	// Half a second of flight, too short to reach the player from where they start.
	constexpr int ourFramesPerFlight = 30;

	std::vector<Ptr<CurrencyPickup>> Launch()
	{
		std::vector<Ptr<CurrencyPickup>> pickups;
		for (int index = 0; index < ourPickupCount; ++index)
		{
			// A grid of ten columns and ten rows at the player's height: index 37 starts at x =
			// 200, z = 2650.
			const Vector3f start(static_cast<float>(index % 10) * 100.0f - 500.0f, 1000.0f, 2500.0f + static_cast<float>(index / 10) * 50.0f);
			Ptr<CurrencyPickup> pickup =
				GameObjectManager::CreateGameObject("Currency Pickup", start, {})->AddComponent<CurrencyPickup>();
			// Started by hand, since no object manager update runs here to do it.
			pickup->Start();
			pickups.push_back(pickup);
		}
		return pickups;
	}

	// One logic frame of 100 pickups in flight towards the player: their pull, homing and spin. A
	// fresh burst is launched, untimed, every half second.
	void PickupsInFlight(benchmark::State& aState)
	{
		// Declared before the object manager so that it outlives the player, which leaves its
		// input layer when it goes.
		CommonUtilities::InputFocusStack focus;
		GameObjectManager objects;
		Vesk::Time time;
		CommonUtilities::SeedRandomEngine(1);
		GameObjectManager::CreateGameObject("Player", { 0.0f, 1000.0f, 0.0f }, {})->AddComponent<Player>();
		Vesk::Time::Update(ourFrame);
		std::vector<Ptr<CurrencyPickup>> pickups = Launch();
		int frame = 0;
		for (auto _ : aState)
		{
			for (Ptr<CurrencyPickup>& pickup : pickups)
			{
				pickup->Update();
			}
			// Counted after the update, so a burst gets exactly 30 updates before it is replaced.
			if (++frame % ourFramesPerFlight == 0)
			{
				aState.PauseTiming();
				for (Ptr<CurrencyPickup>& pickup : pickups)
				{
					pickup->GetGameObject()->Destroy();
				}
				// Sweeps out the old burst before the next launch, so that bursts do not pile up.
				objects.DestroyMarked();
				pickups = Launch();
				aState.ResumeTiming();
			}
			benchmark::ClobberMemory();
		}
		aState.SetItemsProcessed(aState.iterations() * ourPickupCount);
	}
}

BENCHMARK(PickupsInFlight)->Unit(benchmark::kMicrosecond);
