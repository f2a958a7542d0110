#include "LevelObjectFixture.h"

#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Game/Components/Level Objects/HealthUpgradePrefab.h"

using CommonUtilities::Vector3f;

class HealthUpgradeTest : public LevelObjectTest
{
protected:
	// An upgrade placed by a level at the given size, that far from the player's feet.
	static Ptr<GameObject> PlaceUpgrade(const Vector3f& aFromPlayer, const float& aScale)
	{
		Ptr<GameObject> upgrade =
			GameObjectManager::Instantiate<HealthUpgradePrefab>(Vector3f(0.0f, ourFloorTop, 0.0f) + aFromPlayer, {}).StaticCast<GameObject>();
		upgrade->GetComponent<MeshRenderer>()->SetScale({ aScale, aScale, aScale });
		return upgrade;
	}

	static float ScaleOf(Ptr<GameObject>& anUpgrade)
	{
		return anUpgrade->GetComponent<MeshRenderer>()->GetScale().x;
	}
};

// Within 30 of the player's feet it is taken: one more point of maximum health, healed by 100 up
// to it, and the pickup animation. Just outside it waits.
TEST_F(HealthUpgradeTest, TakenWithinReachOfTheFeet)
{
	struct Case
	{
		Vector3f fromPlayer;
		bool taken;
	};
	for (const Case& testCase : { Case{ { 29.0f, 0.0f, 0.0f }, true }, Case{ { 0.0f, 31.0f, 0.0f }, false },
			 Case{ { 0.0f, 0.0f, -31.0f }, false } })
	{
		SCOPED_TRACE(testCase.fromPlayer.Length());
		Enter(PlayerStateId::Walk);
		Statistic(PlayerStatsKey::MaxHealth) = 6;
		Statistic(PlayerStatsKey::Health) = 4;
		Ptr<GameObject> upgrade = PlaceUpgrade(testCase.fromPlayer, 1.0f);
		Frame();
		Frame();
		EXPECT_EQ(Statistic(PlayerStatsKey::MaxHealth), testCase.taken ? 7 : 6);
		EXPECT_EQ(Statistic(PlayerStatsKey::Health), testCase.taken ? 7 : 4);
		EXPECT_EQ(State(), testCase.taken ? PlayerStateId::Pickup : PlayerStateId::Walk);
		EXPECT_EQ(upgrade->GetComponent<DelayedDestroy>().Expired(), !testCase.taken);
		upgrade->Destroy();
		Frame();
	}
}

// Taken once: while it shrinks, from the size the level gave it to nothing over three seconds, the
// player standing in it gains nothing more; then it is gone.
TEST_F(HealthUpgradeTest, ShrinksFromItsPlacedSizeAndIsTakenOnce)
{
	Ptr<GameObject> upgrade = PlaceUpgrade({ 10.0f, 0.0f, 0.0f }, 2.0f);
	Frame();
	EXPECT_EQ(Statistic(PlayerStatsKey::MaxHealth), 7);
	Frame();
	EXPECT_FLOAT_EQ(ScaleOf(upgrade), 2.0f);

	float previous = ScaleOf(upgrade);
	for (int frame = 0; frame < 44; ++frame)
	{
		Frame();
		EXPECT_LT(ScaleOf(upgrade), previous);
		previous = ScaleOf(upgrade);
	}
	EXPECT_NEAR(ScaleOf(upgrade), 1.0f, 0.05f);
	EXPECT_EQ(Statistic(PlayerStatsKey::MaxHealth), 7);

	for (int frame = 0; frame < 60 && !upgrade.Expired(); ++frame)
	{
		Frame();
	}
	EXPECT_TRUE(upgrade.Expired());
	EXPECT_EQ(Statistic(PlayerStatsKey::MaxHealth), 7);
}
