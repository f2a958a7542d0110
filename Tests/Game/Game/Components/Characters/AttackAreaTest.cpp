#include "PlayerFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/AttackAreaPrefab.h"

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	// Where the player's body is, and where the other touched objects stand, well apart.
	const Vector3f ourAtThePlayer(0.0f, PlayerTest::ourFloorTop + 40.0f, 0.0f);
	const Vector3f ourAtTheTarget(1000.0f, PlayerTest::ourFloorTop + 40.0f, 1000.0f);


	struct StrikeCase
	{
		std::string name;
		bool byThePlayer;
		std::string target;
		int healthLost;
	};
}

class AttackAreaTest : public PlayerTest
{
protected:
	AttackAreaTest()
	{
		myEnemy = GameObjectManager::CreateGameObject("Enemy Grounded", { -1000.0f, ourFloorTop, -1000.0f }, {});
		Statistic(PlayerStatsKey::Health) = 3;
	}

	// A blow from the owner at the place, as the attackers make them.
	static void Strike(Ptr<GameObject> anOwner, const Vector3f& aPlace)
	{
		Ptr<AttackAreaPrefab> area = GameObjectManager::Instantiate<AttackAreaPrefab>(aPlace, {});
		Ptr<AttackArea> attack = area->GetComponent<AttackArea>();
		attack->Init(anOwner, false);
		attack->SetDamage(100);
	}

	// A solid sphere of that name, the kind of body the level's objects have.
	static Ptr<GameObject> CreateTarget(const std::string& aName)
	{
		Ptr<GameObject> target = GameObjectManager::CreateGameObject(aName, ourAtTheTarget, {});
		Ptr<SphereCollider> sphere = target->AddComponent<SphereCollider>();
		sphere->SetRadius(50.0f);
		sphere->SetStatic(true);
		sphere->SetLayer(CollisionLayer::Default);
		return target;
	}

	Ptr<GameObject> myEnemy;
};

// Only the player is hurt by others' blows; the player's own blows never hurt it, and names that no
// row knows are left alone.
TEST_F(AttackAreaTest, OwnerAndTouchedNameDecideTheHit)
{
	const std::vector<StrikeCase> cases = {
		{ "another's blow on the player", false, "Player", 1 },
		{ "another's blow on an enemy", false, "Enemy Grounded", 0 },
		{ "another's blow on a crate", false, "Crate", 0 },
		{ "the player's blow on the player", true, "Player", 0 },
		{ "the player's blow on an unknown object", true, "Tree", 0 },
	};
	for (const StrikeCase& strikeCase : cases)
	{
		SCOPED_TRACE(strikeCase.name);
		Enter(PlayerStateId::Walk);
		Statistic(PlayerStatsKey::Health) = 3;
		Statistic(PlayerStatsKey::Ammo) = 2;
		const bool atThePlayer = strikeCase.target == "Player";
		Ptr<GameObject> target = atThePlayer ? myPlayerObject : CreateTarget(strikeCase.target);

		Strike(strikeCase.byThePlayer ? myPlayerObject : myEnemy, atThePlayer ? ourAtThePlayer : ourAtTheTarget);
		Frame();
		EXPECT_EQ(Statistic(PlayerStatsKey::Health), 3 - strikeCase.healthLost);
		EXPECT_EQ(Statistic(PlayerStatsKey::Ammo), 2);
		EXPECT_EQ(State(), strikeCase.healthLost > 0 ? PlayerStateId::Stunned : PlayerStateId::Walk);
		if (!atThePlayer)
		{
			target->Destroy();
		}
		Frame();
	}
}

// Marked in its first update, it still takes part in that frame's physics pass, and is gone after.
TEST_F(AttackAreaTest, LivesForOneUpdateAndOnePhysicsPass)
{
	Strike(myEnemy, ourAtThePlayer);
	Frame();
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), 2);
	EXPECT_TRUE(GameObjectManager::Find("AttackArea").Expired());

	Enter(PlayerStateId::Walk);
	Frame();
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), 2);
}

// The body, the feet and the probe each report each area: the stun after the first hit guards the rest.
TEST_F(AttackAreaTest, TwoForeignBlowsInOneFrameCostOneHealth)
{
	Strike(myEnemy, ourAtThePlayer);
	Strike(myEnemy, ourAtThePlayer);
	Frame();
	EXPECT_EQ(Statistic(PlayerStatsKey::Health), 2);
	EXPECT_EQ(State(), PlayerStateId::Stunned);
}
