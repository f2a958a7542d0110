#include "LevelObjectFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"
#include "Game/Game/Components/Level Objects/CratePrefab.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystalPrefab.h"
#include "Game/Game/Components/Level Objects/HealingStationPrefab.h"

#include <functional>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourTargetAt(800.0f, PlayerTest::ourFloorTop, 800.0f);


	std::string CrateState(Ptr<GameObject>& aCrate)
	{
		return aCrate.Expired() ? "broken" : "standing";
	}

	std::string CrystalState(Ptr<GameObject>& aCrystal)
	{
		return "stage " + std::to_string(aCrystal->GetComponent<CurrencyCrystal>()->GetStage());
	}

	std::string StationState(Ptr<GameObject>&)
	{
		return std::to_string(GameObjectManager::Find("Health Pickup").Expired() ? 0 : 1) + " pickup";
	}
}

class BlowsOnLevelObjectsTest : public LevelObjectTest
{
protected:
	template <typename TPrefab>
	static Ptr<GameObject> Place()
	{
		Ptr<GameObject> object = GameObjectManager::Instantiate<TPrefab>(ourTargetAt, {}).template StaticCast<GameObject>();
		Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
		box->SetSize({ 100.0f, 200.0f, 100.0f });
		box->SetOffset({ 0.0f, 100.0f, 0.0f });
		box->SetStatic(true);
		box->SetLayer(CollisionLayer::Environment);
		box->UpdateBounds();
		return object;
	}

	// Areas of the player's on the object in one frame: melee blows or projectiles' explosions.
	void Strike(const int& anAreaCount, const bool& aFromProjectile = false)
	{
		for (int area = 0; area < anAreaCount; ++area)
		{
			Ptr<AttackArea> attack = GameObjectManager::Instantiate<AttackAreaPrefab>(ourTargetAt + Vector3f(0.0f, 100.0f, 0.0f), {})
										 ->GetComponent<AttackArea>();
			attack->Init(myPlayerObject, aFromProjectile);
			attack->SetDamage(100);
		}
		Frame();
	}
};

// The player's blows reach the crate, the crystal and the healing station by their names. Two
// areas on one of them in a frame are one blow and refill one unit of ammunition; a blow in the next
// frame is the second, and refills again, even on a drained station.
TEST_F(BlowsOnLevelObjectsTest, OneBlowAFrameEachRefillingOnce)
{
	struct Case
	{
		std::string name;
		std::function<Ptr<GameObject>()> place;
		std::function<std::string(Ptr<GameObject>&)> state;
		std::string afterFirst;
		std::string afterSecond;
	};
	const Case cases[] = {
		{ "crate", Place<CratePrefab>, CrateState, "standing", "broken" },
		{ "crystal", Place<CurrencyCrystalPrefab>, CrystalState, "stage 1", "stage 2" },
		{ "station", Place<HealingStationPrefab>, StationState, "1 pickup", "1 pickup" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Ptr<GameObject> target = testCase.place();
		Frame();
		Statistic(PlayerStatsKey::Ammo) = 2;
		Strike(2);
		EXPECT_EQ(testCase.state(target), testCase.afterFirst);
		EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 3);
		Strike(2);
		EXPECT_EQ(testCase.state(target), testCase.afterSecond);
		EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 4);
		if (!target.Expired())
		{
			target->Destroy();
		}
		for (Ptr<GameObject>& pickup : GameObjectManager::GetGameObjects())
		{
			if (pickup->GetName().ends_with("Pickup"))
			{
				pickup->Destroy();
			}
		}
		Frame();
	}
}

// A projectile's area cracks a crate like a blow, but gives no ammunition back.
TEST_F(BlowsOnLevelObjectsTest, ProjectilesRefillNothing)
{
	Ptr<GameObject> crate = Place<CratePrefab>();
	Frame();
	Statistic(PlayerStatsKey::Ammo) = 2;
	Strike(1, true);
	Strike(1, true);
	EXPECT_TRUE(crate.Expired());
	EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 2);
}
