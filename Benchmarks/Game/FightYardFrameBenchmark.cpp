#include <benchmark/benchmark.h>

#include "../../Tests/Support/FightYardFolder.h"
#include "../../Tests/Support/IntoTheFightYard.h"
#include "BenchmarkGameRun.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Enemies/EnemyFlyingPrefab.h"
#include "Game/Game/Components/Enemies/EnemyGroundedPrefab.h"

#include <cmath>
#include <numbers>

namespace
{
	constexpr int ourEnemies = 20;
	constexpr float ourRingRadius = 600.0f;

	// Filled again at every meeting, so that the enemies' blows never end the run; a larger maximum
	// would only add hearts to the heads-up display.
	void RefillHealth()
	{
		PlayerStats::Statistics& statistics = Player::GetInstance()->GetStats()->GetBlackboard();
		statistics.Get<int>(PlayerStatsKey::Health) = statistics.Get<int>(PlayerStatsKey::MaxHealth);
	}

	// Half of each kind, on a ring around the middle of the yard's open area, 300 beyond the player's
	// arrival.
	void PlaceEnemies()
	{
		for (int index = 0; index < ourEnemies; ++index)
		{
			const float angle = 2.0f * std::numbers::pi_v<float> * static_cast<float>(index) / ourEnemies;
			const CommonUtilities::Vector3f spot =
				CommonUtilities::Vector3f(std::cos(angle) * ourRingRadius, FightYard::ourFloor, std::sin(angle) * ourRingRadius);
			if (index % 2 == 0)
			{
				GameObjectManager::Instantiate<EnemyGroundedPrefab>(spot, {});
			}
			else
			{
				GameObjectManager::Instantiate<EnemyFlyingPrefab>(spot, {});
			}
		}
	}

	// Whole frames of the game in the tests' fight yard, reached as the level select goes there, in
	// a 1280 by 720 window, with 20 enemies placed at the first meeting in play that see the player,
	// chase it and strike it as it stands: their states, sight rays, animators and character
	// physics in the logic frame, their skinned models beside the yard's in the render frame.
	void GameFrameFightYardWithTwentyEnemies(benchmark::State& aState)
	{
		const FightYardFolder yard;
		IntoTheFightYard way(0, {});
		bool placed = false;
		GameMainHooks hooks;
		hooks.atBarrier = [&way, &placed] {
			if (way.Next() && IntoTheFightYard::IsPlaying())
			{
				RefillHealth();
				if (!placed)
				{
					PlaceEnemies();
					placed = true;
				}
			}
		};
		RunGameFrames(aState, hooks, yard.GetPath(), [&placed] { return placed; });
	}
}

BENCHMARK(GameFrameFightYardWithTwentyEnemies)->UseRealTime()->Unit(benchmark::kMillisecond);
