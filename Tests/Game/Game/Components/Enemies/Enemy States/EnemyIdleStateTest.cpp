#include "EnemyStateFixture.h"

#include "Game/Game/Components/Enemies/Enemy States/EnemyAttackingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyDeadState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyIdleState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyMovingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyStunnedState.h"

#include <optional>

namespace
{
	const std::vector<std::string> ourFlyingAlerts = { "Sound/Gibberish.wav", "Sound/Flying_Small.wav", "Sound/Flying_Spot.wav" };
	const std::vector<std::string> ourGroundedAlerts = { "Sound/Monster_grunt_1.wav", "Sound/Monster_grunt_2.wav",
		"Sound/Monster_grunt_3.wav", "Sound/Monster_grunt_4.wav" };

	struct WakeCase
	{
		std::string name;
		int kind;
		bool fromSpawner;
		// From the player, straight ahead of the enemy.
		float distance;
		// Game time gone by before the enemy is made.
		float timeBefore;
		// Seconds between a hit and the frame that looks; none without a hit.
		std::optional<float> hitAgo;
		bool wakes;
	};

	// The first case runs in the game's first seconds; time only grows from case to case.
	const std::vector<WakeCase> ourWakeCases = {
		{ "never hit in the game's first seconds", EnemyKind::Flying, false, 1800.0f, 0.0f, std::nullopt, true },
		{ "grounded sees the player", EnemyKind::Grounded, false, 1000.0f, 4.0f, std::nullopt, true },
		{ "flying sees the player", EnemyKind::Flying, false, 1400.0f, 4.0f, std::nullopt, true },
		{ "spawned grounded sees the player", EnemyKind::Grounded, true, 1000.0f, 4.0f, std::nullopt, true },
		{ "spawned flying sees the player", EnemyKind::Flying, true, 1000.0f, 4.0f, std::nullopt, true },
		{ "player beyond sight", EnemyKind::Grounded, false, 1800.0f, 4.0f, std::nullopt, false },
		{ "hit 2 s ago, player beyond sight", EnemyKind::Grounded, false, 1800.0f, 4.0f, 2.0f, true },
		{ "hit 3.5 s ago, player beyond sight", EnemyKind::Grounded, false, 1800.0f, 4.0f, 3.5f, false },
	};
}

// The machine starts its enemy in Idle with the idle clip from the first frame, and only Idle runs.
TEST_F(EnemyStateTest, StartsIdleWithOnlyIdleEnabled)
{
	LetTimePass(4.0f);
	PlaceAt({ 0.0f, ourFloor, -1800.0f });
	CreateEnemy(EnemyKind::Grounded, {}, 0.0f);
	Frame();
	EXPECT_EQ(EnemyState(), EnemyStateId::Idle);
	GameObject& object = *myEnemy->GetGameObject().operator->();
	EXPECT_TRUE(object.GetComponent<EnemyIdleState>()->IsEnabled());
	EXPECT_FALSE(object.GetComponent<EnemyMovingState>()->IsEnabled());
	EXPECT_FALSE(object.GetComponent<EnemyAttackingState>()->IsEnabled());
	EXPECT_FALSE(object.GetComponent<EnemyStunnedState>()->IsEnabled());
	EXPECT_FALSE(object.GetComponent<EnemyDeadState>()->IsEnabled());
	EXPECT_NE(EnemyAnimator()->GetCurrentPlayer().GetAnimation(), nullptr);
	EXPECT_TRUE(EnemyAnimator()->GetCurrentPlayer().IsLooping());
}

// A killing blow before the machine has started is not lost: the enemy dies at its first update.
TEST_F(EnemyStateTest, DeathAskedForBeforeTheStartIsEntered)
{
	LetTimePass(1.0f);
	CreateEnemy(EnemyKind::Grounded, { 0.0f, 0.0f, 1000.0f }, 180.0f);
	myEnemy->TakeDamage(1000);
	Frame();
	EXPECT_EQ(EnemyState(), EnemyStateId::Dead);
}

TEST_F(EnemyStateTest, IdleWakesWhenItSeesThePlayerOrWasHitLately)
{
	for (const WakeCase& test : ourWakeCases)
	{
		SCOPED_TRACE(test.name);
		LetTimePass(test.timeBefore);
		CreateEnemy(test.kind, { 0.0f, 0.0f, test.distance }, 180.0f);
		myEnemy->SetFromSpawner(test.fromSpawner);
		if (test.hitAgo)
		{
			Frame();
			myEnemy->TakeDamage(1);
			LetTimePass(*test.hitAgo);
		}
		TakeSounds();
		Frame();
		Frame();
		EXPECT_EQ(EnemyState(), test.wakes ? EnemyStateId::Moving : EnemyStateId::Idle);

		const std::vector<std::string>& cries = test.kind == EnemyKind::Flying ? ourFlyingAlerts : ourGroundedAlerts;
		std::vector<SoundRequest> alerts;
		std::ranges::copy_if(TakeSounds(), std::back_inserter(alerts),
			[&cries](const SoundRequest& aSound) { return std::ranges::find(cries, aSound.path) != cries.end(); });
		ASSERT_EQ(alerts.size(), test.wakes ? 1u : 0u);
		if (test.wakes)
		{
			EXPECT_FLOAT_EQ(alerts[0].volume, 1.0f);
			EXPECT_FLOAT_EQ(alerts[0].spatialBlend, 1.0f);
			if (test.fromSpawner)
			{
				EXPECT_EQ(alerts[0].path, cries[1]);
			}
		}
		myEnemy->GetGameObject()->Destroy();
		Frame();
	}
}
