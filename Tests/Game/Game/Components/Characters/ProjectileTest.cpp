/*
 * Launches a projectile along +z from one fixed point at boxes whose near face lies at z 500, then
 * steps frames and checks how the flight ends. The boom sound counts the bursts, while living
 * objects and positions show what the burst left and whether the shot flew on.
 */
#include "../Level Objects/LevelObjectFixture.h"

#include "Game/Game/Components/Characters/AttackArea.h"
#include "Game/Game/Components/Characters/ProjectileBehavior.h"
#include "Game/Game/Components/Characters/ProjectilePrefab.h"

#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	const Vector3f ourLaunch(0.0f, PlayerTest::ourFloorTop + 100.0f, 300.0f);
}

class ProjectileTest : public LevelObjectTest
{
protected:
	static Ptr<GameObject> Fire(const float& aSpeed, const float& aRange)
	{
		Ptr<GameObject> shot = GameObjectManager::Instantiate<ProjectilePrefab>(ourLaunch, {}).StaticCast<GameObject>();
		shot->GetComponent<ProjectileBehavior>()->Init({ 0.0f, 0.0f, aSpeed }, aRange);
		return shot;
	}

	// A box across the shot's path, its near face at z 500.
	static void Block(const std::string& aName, const CollisionLayer& aLayer, const bool& aTrigger, const float& aDepth)
	{
		// The centre shifts with the depth to hold the near face still: a depth of 20 gives centre
		// 510 and a box from 500 to 520.
		Ptr<GameObject> object = GameObjectManager::CreateGameObject(aName, { 0.0f, ourLaunch.y, 500.0f + aDepth / 2.0f }, {});
		Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
		box->SetSize({ 400.0f, 400.0f, aDepth });
		box->SetStatic(true);
		box->SetTrigger(aTrigger);
		box->SetLayer(aLayer);
		box->UpdateBounds();
	}

	int Explosions()
	{
		// Taking the sounds has to remove them as well, since a case expecting 0 follows one
		// expecting 1.
		return static_cast<int>(TakeSounds("Sound/Boom.wav").size());
	}
};

// What the shot meets decides whether it bursts; whatever it meets, at whatever speed, it bursts once.
TEST_F(ProjectileTest, ContactsDecideTheBurst)
{
	struct Obstacle
	{
		std::string name;
		CollisionLayer layer;
		bool trigger;
		float depth;
	};
	struct Case
	{
		std::string name;
		std::vector<Obstacle> blocks;
		float speed;
		int explosions;
	};
	// A frame lasts 1/30 s, so at 5400 the shot covers 180 units in each: 300, 480, 660. No frame
	// ends inside the thin wall from 500 to 520, so only a test along the path can find it.
	const Case cases[] = {
		{ "solid wall", { { "Wall", CollisionLayer::Environment, false, 100.0f } }, 600.0f, 1 },
		{ "environment trigger", { { "Volume", CollisionLayer::Environment, true, 100.0f } }, 600.0f, 0 },
		{ "trigger of another layer", { { "Sensor", CollisionLayer::Default, true, 100.0f } }, 600.0f, 1 },
		{ "enemy body", { { "Body", CollisionLayer::Enemies, false, 100.0f } }, 600.0f, 1 },
		{ "wall and enemy at once",
			{ { "Wall", CollisionLayer::Environment, false, 100.0f }, { "Body", CollisionLayer::Enemies, false, 100.0f } }, 600.0f, 1 },
		{ "thin wall at full speed", { { "Wall", CollisionLayer::Environment, false, 20.0f } }, 5400.0f, 1 },
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.name);
		for (const Obstacle& block : test.blocks)
		{
			Block(block.name, block.layer, block.trigger, block.depth);
		}
		Ptr<GameObject> shot = Fire(test.speed, 100000.0f);
		// At 600, 25 frames cover 500 units, enough to carry an unhindered shot past the 700
		// checked below; the range is too long to end any flight here.
		for (int frame = 0; frame < 25; ++frame)
		{
			Frame();
		}
		EXPECT_EQ(Explosions(), test.explosions);
		EXPECT_EQ(shot.Expired() || shot->IsMarkedForDestroy(), test.explosions > 0);
		if (test.explosions == 0)
		{
			EXPECT_GT(shot->GetTransform()->GetWorldPosition().z, 700.0f);
		}
		// The cases share one fixture, so a box left standing would stop the next case's shot.
		for (const std::string name : { "Wall", "Volume", "Sensor", "Body", "Projectile", "Projectile Explosion" })
		{
			for (Ptr<GameObject>& object : Living(name))
			{
				object->Destroy();
			}
		}
		Frame();
	}
}

// The burst is the player's blow, with the player's damage, where the shot met the wall.
TEST_F(ProjectileTest, BurstIsThePlayersBlow)
{
	Block("Wall", CollisionLayer::Environment, false, 100.0f);
	Fire(5400.0f, 100000.0f);
	Frame();
	Frame();
	EXPECT_EQ(Living("Projectile Explosion").size(), 1u);
	std::vector<Ptr<GameObject>> areas = Living("AttackArea");
	ASSERT_EQ(areas.size(), 1u);
	Ptr<AttackArea> attack = areas[0]->GetComponent<AttackArea>();
	EXPECT_EQ(attack->GetOwner().Raw(), myPlayerObject.Raw());
	EXPECT_EQ(attack->GetDamage(), 100);
	const std::vector<SoundRequest> booms = TakeSounds("Sound/Boom.wav");
	ASSERT_EQ(booms.size(), 1u);
	// The frames end near 480 and 660, both outside this tolerance, so the burst must sit at the
	// contact and not where a frame's movement ends.
	EXPECT_NEAR(booms[0].position.z, 500.0f, 13.0f);
}

// Range ends the flight at once when it is 0; paused, the shot hangs where it is.
TEST_F(ProjectileTest, RangeAndPause)
{
	Ptr<GameObject> spent = Fire(600.0f, 0.0f);
	Frame();
	EXPECT_TRUE(spent.Expired() || spent->IsMarkedForDestroy());

	Ptr<GameObject> paused = Fire(600.0f, 1000.0f);
	Vesk::Time::SetGlobalTimeScale(0.0f);
	Frame();
	Frame();
	// The scale is global, so it is restored before the checks and does not stay at 0 for later
	// frames.
	Vesk::Time::SetGlobalTimeScale(1.0f);
	EXPECT_FLOAT_EQ(paused->GetTransform()->GetWorldPosition().z, ourLaunch.z);
	Frame();
	EXPECT_NEAR(paused->GetTransform()->GetWorldPosition().z, ourLaunch.z + 20.0f, 0.01f);
	EXPECT_EQ(Explosions(), 0);
}
