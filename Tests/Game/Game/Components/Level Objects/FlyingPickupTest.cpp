#include "LevelObjectFixture.h"

#include "CommonUtilities/Math/Random.h"
#include "Game/Game/Components/Level Objects/CurrencyPickupPrefab.h"
#include "Game/Game/Components/Level Objects/HealthPickupPrefab.h"

#include <cmath>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Where pickups head for: 100 above the feet of the player, who stands at the origin.
	const Vector3f ourTarget(0.0f, PlayerTest::ourFloorTop + 100.0f, 0.0f);
}

class FlyingPickupTest : public LevelObjectTest
{
protected:
	template <typename TPrefab>
	static Ptr<GameObject> Drop(const Vector3f& aPosition)
	{
		return GameObjectManager::Instantiate<TPrefab>(aPosition, {}).template StaticCast<GameObject>();
	}

	static Vector3f PositionOf(Ptr<GameObject>& aPickup)
	{
		return aPickup->GetTransform()->GetWorldPosition();
	}

	// Frames until the pickup is gone, or -1 when it is still there after ten seconds.
	int FramesUntilCollected(Ptr<GameObject>& aPickup)
	{
		for (int frame = 1; frame <= 300; ++frame)
		{
			Frame();
			if (aPickup.Expired() || aPickup->IsMarkedForDestroy())
			{
				return frame;
			}
		}
		return -1;
	}
};

// Wherever a pickup bursts to, it ends at the player's chest within a few seconds and pays
// out once, with its sound where it was collected.
TEST_F(FlyingPickupTest, FliesToThePlayerAndPaysOnceWithinReach)
{
	struct Case
	{
		std::string name;
		bool currency;
		std::string sound;
		float volume;
	};
	const Case cases[] = {
		{ "currency", true, "Sound/Pickup_01.wav", 0.5f },
		{ "health", false, "Sound/Health_Pickup.wav", 1.0f },
	};
	const Vector3f starts[] = { { 500.0f, ourFloorTop + 75.0f, 0.0f }, { -1500.0f, ourFloorTop, 1500.0f }, { 0.0f, ourFloorTop + 50.0f, 30.0f } };
	for (const Case& testCase : cases)
	{
		for (const Vector3f& start : starts)
		{
			SCOPED_TRACE(testCase.name + " from " + std::to_string(start.x) + ", " + std::to_string(start.z));
			Statistic(PlayerStatsKey::Health) = 2;
			Statistic(PlayerStatsKey::Currency) = 30;
			Ptr<GameObject> pickup =
				testCase.currency ? Drop<CurrencyPickupPrefab>(start) : Drop<HealthPickupPrefab>(start);
			const int frames = FramesUntilCollected(pickup);
			EXPECT_GT(frames, 0);
			EXPECT_LT(frames * ourStep, 5.0f);
			EXPECT_EQ(Statistic(PlayerStatsKey::Currency), testCase.currency ? 31 : 30);
			EXPECT_EQ(Statistic(PlayerStatsKey::Health), testCase.currency ? 2 : 3);
			const std::vector<SoundRequest> sounds = TakeSounds(testCase.sound);
			ASSERT_EQ(sounds.size(), 1u);
			EXPECT_LT((sounds[0].position - ourTarget).Length(), 30.0f);
			EXPECT_EQ(sounds[0].volume, testCase.volume);
			EXPECT_EQ(sounds[0].spatialBlend, 1.0f);
			Frame();
		}
	}
}

// Pickups burst out upwards in every direction before the pull takes them, each spinning its own way.
TEST_F(FlyingPickupTest, BurstsUpwardsInRandomDirections)
{
	CommonUtilities::SeedRandomEngine(3);
	const Vector3f start(0.0f, ourFloorTop + 50.0f, 1500.0f);
	std::vector<Ptr<GameObject>> pickups;
	for (int index = 0; index < 60; ++index)
	{
		pickups.push_back(Drop<CurrencyPickupPrefab>(start));
	}
	Frame();
	int rising = 0;
	int awayFromThePlayer = 0;
	int leftwards = 0;
	std::vector<Vector3f> rotations;
	for (Ptr<GameObject>& pickup : pickups)
	{
		rotations.push_back(pickup->GetTransform()->GetWorldRotation());
	}
	Frame();
	for (std::size_t index = 0; index < pickups.size(); ++index)
	{
		const Vector3f moved = PositionOf(pickups[index]) - start;
		rising += moved.y > 0.0f ? 1 : 0;
		awayFromThePlayer += moved.z > 0.0f ? 1 : 0;
		leftwards += moved.x < 0.0f ? 1 : 0;
		EXPECT_NE(pickups[index]->GetTransform()->GetWorldRotation(), rotations[index]);
	}
	EXPECT_GT(rising, 40);
	EXPECT_GT(awayFromThePlayer, 10);
	EXPECT_GT(leftwards, 10);
	EXPECT_LT(leftwards, 50);
	EXPECT_NE(rotations[0], rotations[1]);
}

// While the named time scale "Pause" is 0 a pickup hangs still, and flies on when it is lifted.
TEST_F(FlyingPickupTest, HangsStillWhilePaused)
{
	Ptr<GameObject> pickup = Drop<CurrencyPickupPrefab>({ 400.0f, ourFloorTop + 75.0f, 0.0f });
	Frame();
	Frame();
	Vesk::Time::SetTimeScale("Pause", 0.0f);
	const Vector3f position = PositionOf(pickup);
	const Vector3f rotation = pickup->GetTransform()->GetWorldRotation();
	for (int frame = 0; frame < 60; ++frame)
	{
		Frame();
	}
	EXPECT_EQ(PositionOf(pickup), position);
	EXPECT_EQ(pickup->GetTransform()->GetWorldRotation(), rotation);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 30);

	Vesk::Time::RemoveTimeScale("Pause");
	EXPECT_GT(FramesUntilCollected(pickup), 0);
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 31);
}

// A pickup that finds itself right on its target has no direction to be pulled in: it keeps to
// real numbers and is collected.
TEST_F(FlyingPickupTest, RightOnTheTargetStaysANumberAndIsCollected)
{
	Ptr<GameObject> pickup = Drop<CurrencyPickupPrefab>(ourTarget);
	Frame();
	pickup->GetTransform()->SetWorldPosition(ourTarget);
	const int frames = FramesUntilCollected(pickup);
	EXPECT_GT(frames, 0);
	EXPECT_LT(frames, 10);
	const std::vector<SoundRequest> sounds = TakeSounds("Sound/Pickup_01.wav");
	ASSERT_EQ(sounds.size(), 1u);
	EXPECT_TRUE(std::isfinite(sounds[0].position.x) && std::isfinite(sounds[0].position.y));
	EXPECT_EQ(Statistic(PlayerStatsKey::Currency), 31);
}
