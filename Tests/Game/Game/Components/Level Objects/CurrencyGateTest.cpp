#include "GateFixture.h"

#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/CurrencyGatePrefab.h"

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourGateSpot(0.0f, PlayerTest::ourFloorTop, 300.0f);
	const Vector3f ourBlowSpot = ourGateSpot + Vector3f(0.0f, 100.0f, 0.0f);
	const std::string ourHit = "Sound/Currency_Gate_Hit.wav";
	const std::string ourRumble = "Sound/Currency_Gate_Rumble.wav";
}

class CurrencyGateTest : public GateFixture
{
protected:
	CurrencyGateTest()
	{
		myPlayer->GetOnCurrencyChanged()->Add([this]() { ++myCurrencyEvents; });
	}

	static Ptr<CurrencyGate> MakeCurrencyGate(const int& aColliders = 1)
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<CurrencyGatePrefab>(ourGateSpot, {}).StaticCast<GameObject>();
		for (int collider = 0; collider < aColliders; ++collider)
		{
			AddBox(*object.Raw(), { 300.0f, 400.0f, 60.0f });
		}
		return object->GetComponent<CurrencyGate>();
	}

	static float Sunk(Ptr<CurrencyGate>& aGate)
	{
		return ourGateSpot.y - aGate->GetTransform()->GetWorldPosition().y;
	}

	int myCurrencyEvents = 0;
};

// Exactly the price opens it: the currency drops to 0 through the player, once, and the gate sinks
// 410 over four seconds, eased, then stops blocking. No later blow takes the price again, whether it
// comes while the gate sinks or after, with currency to spare.
TEST_F(CurrencyGateTest, TakesItsPriceOnceAndSinksOverFourSeconds)
{
	Ptr<CurrencyGate> gate = MakeCurrencyGate();
	Frame();
	Statistic(PlayerStatsKey::Currency) = 500;
	Strike(ourBlowSpot);
	Frame(0.0f);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 0);
	EXPECT_EQ(myCurrencyEvents, 1);
	EXPECT_TRUE(gate->IsPaid());
	EXPECT_EQ(SoundCount(ourRumble), 1);
	EXPECT_EQ(TakeSoundCount(ourHit), 1);
	EXPECT_EQ(CountOf("Currency Prompt"), 0);

	const float sunk[] = { 410.0f * 0.15625f, 205.0f, 410.0f * 0.84375f, 410.0f };
	for (int second = 0; second < 4; ++second)
	{
		SCOPED_TRACE(second + 1);
		if (second == 1)
		{
			Statistic(PlayerStatsKey::Currency) = 600;
			Strike(ourBlowSpot);
			Frame(0.0f);
			EXPECT_EQ(SoundCount(ourRumble), 0);
			EXPECT_EQ(TakeSoundCount(ourHit), 1);
		}
		Frame(1.0f);
		EXPECT_NEAR(Sunk(gate), sunk[second], 0.01f);
		EXPECT_EQ(gate->GetGameObject()->GetComponent<Collider>()->IsEnabled(), second < 3);
	}
	gate->OnHit();
	Frame(1.0f);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 600);
	EXPECT_EQ(myCurrencyEvents, 1);
	EXPECT_EQ(SoundCount(ourRumble), 0);
	EXPECT_EQ(SoundCount(ourHit), 1);
	EXPECT_NEAR(Sunk(gate), 410.0f, 0.01f);
}

// One short of the price, a blow shows the price on screen for two seconds and takes nothing, not
// even a refill of ammunition; a second blow keeps the one prompt up for 1.5 seconds from then.
TEST_F(CurrencyGateTest, TooLittleCurrencyShowsOnePrompt)
{
	Ptr<CurrencyGate> gate = MakeCurrencyGate();
	Frame();
	Statistic(PlayerStatsKey::Currency) = 499;
	Statistic(PlayerStatsKey::Ammo) = 0;
	Strike(ourBlowSpot);
	Frame(0.0f);
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 0);
	ASSERT_EQ(CountOf("Currency Prompt"), 1);
	Ptr<GameObject> prompt = GameObjectManager::Find("Currency Prompt");
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	EXPECT_EQ(prompt->GetTransform()->GetWorldPosition(),
		Vector3f(static_cast<float>(resolution.width) * 0.5f, static_cast<float>(resolution.height) * 0.35f, 1.0f));
	EXPECT_NEAR(prompt->GetComponent<DelayedDestroy>()->GetTimeLeft(), 2.0f, 1e-4f);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 499);
	EXPECT_EQ(myCurrencyEvents, 0);
	EXPECT_FALSE(gate->IsPaid());
	EXPECT_EQ(TakeSoundCount(ourRumble), 0);

	Frame(1.0f);
	Strike(ourBlowSpot);
	Frame(0.0f);
	EXPECT_EQ(CountOf("Currency Prompt"), 1);
	EXPECT_EQ(gate->GetPrompt().Raw(), prompt.Raw());
	EXPECT_NEAR(prompt->GetComponent<DelayedDestroy>()->GetTimeLeft(), 1.5f, 1e-4f);
	Frame(1.4f);
	EXPECT_EQ(CountOf("Currency Prompt"), 1);
	Frame(0.2f);
	Frame(0.0f);
	EXPECT_EQ(CountOf("Currency Prompt"), 0);
	EXPECT_EQ(Sunk(gate), 0.0f);
}

// One blow touching both of its colliders counts once.
TEST_F(CurrencyGateTest, ABlowOnTwoCollidersCountsOnce)
{
	MakeCurrencyGate(2);
	Frame();
	Statistic(PlayerStatsKey::Currency) = 499;
	Strike(ourBlowSpot);
	Frame(0.0f);
	EXPECT_EQ(TakeSoundCount(ourHit), 1);
}

// A currency gate built without a collider is still paid and sinks.
TEST_F(CurrencyGateTest, AGateWithoutAColliderStillSinks)
{
	Ptr<CurrencyGate> gate = MakeCurrencyGate(0);
	Frame();
	Statistic(PlayerStatsKey::Currency) = 500;
	gate->OnHit();
	Frame(4.0f);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 0);
	EXPECT_NEAR(Sunk(gate), 410.0f, 0.01f);
}
