/*
 * Checks what the physics world's ray cast reports: the nearest accepted collider, its distance
 * and the hit point. Tests on the fixture class share three colliders lying one behind another, so
 * a change of mask, trigger flag or activity lets the ray through to the next one, and Cast turns
 * the outcome into an owner's name that is easy to compare. The last test leaves that scene aside,
 * fills its own world with random shapes and compares the world's answer for each ray with a plain
 * loop over the same colliders.
 */
#include "PhysicsFixture.h"

#include <cfloat>
#include <map>
#include <random>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourAllLayers = static_cast<int>(CollisionLayer::All);
}

// Static colliders along +z from the origin, started: a wall whose face is 9 away, an enemy
// whose surface is 5 away, and a trigger 2 away.
class PhysicsRaycastTest : public PhysicsTest
{
protected:
	PhysicsRaycastTest()
	{
		// The box size is the full edge length, so the near face is at 10 - 2 / 2 = 9; the spheres
		// are given a radius, hence 6 - 1 = 5 and 3 - 1 = 2.
		myWall = AddBox("Wall", { 0.0f, 0.0f, 10.0f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Environment, mySolid);
		myEnemy = AddSphere("Enemy", { 0.0f, 0.0f, 6.0f }, 1.0f, CollisionLayer::Enemies, mySolid);
		myTrigger = AddSphere("Trigger", { 0.0f, 0.0f, 3.0f }, 1.0f, CollisionLayer::Default, { .trigger = true, .isStatic = true });
	}

	// The name of the hit collider's owner, or "none" with the distance left at FLT_MAX.
	std::string Cast(const float aMaxDistance, const bool anIgnoreTriggers, const int aMask)
	{
		// A pass comes before each cast, so tests can change colliders between casts without
		// running one themselves.
		Pass();
		RaycastHit hit;
		// The direction is 2 long, yet the tests expect world distances: the trigger at 2, not at
		// 1 as counting in direction lengths would give.
		const bool found = myPhysics.Raycast({}, { 0.0f, 0.0f, 2.0f }, aMaxDistance, anIgnoreTriggers, aMask, hit);
		if (!found)
		{
			EXPECT_EQ(hit.distance, FLT_MAX);
			return "none";
		}
		// Stored on a hit only, so after a "none" this still holds the hit before it.
		myLastHit = hit;
		return hit.collider->GetGameObject()->GetName();
	}

	const ColliderFlags mySolid{ .isStatic = true };
	Ptr<BoxCollider> myWall;
	Ptr<SphereCollider> myEnemy;
	Ptr<SphereCollider> myTrigger;
	RaycastHit myLastHit;
};

TEST_F(PhysicsRaycastTest, TheNearestHitOfTheMaskedLayersWins)
{
	EXPECT_EQ(Cast(10000.0f, false, ourAllLayers), "Trigger");
	EXPECT_EQ(myLastHit.distance, 2.0f);
	EXPECT_EQ(myLastHit.point, Vector3f(0.0f, 0.0f, 2.0f));
	EXPECT_EQ(Cast(10000.0f, true, ourAllLayers), "Enemy");
	EXPECT_EQ(myLastHit.distance, 5.0f);
	// Mask 7 leaves Enemies out, and the trigger is ignored, so the ray passes both spheres and
	// reaches the wall.
	EXPECT_EQ(Cast(10000.0f, true, 7), "Wall");
	EXPECT_EQ(myLastHit.distance, 9.0f);
	EXPECT_EQ(myLastHit.point, Vector3f(0.0f, 0.0f, 9.0f));
	// The 1 is the bit of Default, the trigger's layer: the trigger at 2 beats the enemy at 5.
	EXPECT_EQ(Cast(10000.0f, false, static_cast<int>(CollisionLayer::Enemies) | 1), "Trigger");
}

TEST_F(PhysicsRaycastTest, AHitAtExactlyTheMaximumDistanceCounts)
{
	EXPECT_EQ(Cast(5.0f, true, ourAllLayers), "Enemy");
	// With the trigger ignored, nothing lies nearer than the enemy at 5, which this reach just
	// misses.
	EXPECT_EQ(Cast(4.999f, true, ourAllLayers), "none");
	EXPECT_EQ(Cast(2.0f, false, ourAllLayers), "Trigger");
}

TEST_F(PhysicsRaycastTest, LayersOutsideTheMaskAndInactiveCollidersAreSkipped)
{
	EXPECT_EQ(Cast(10000.0f, false, 0), "none");
	EXPECT_EQ(Cast(10000.0f, false, static_cast<int>(CollisionLayer::Hitboxes)), "none");
	// The changes add up, each uncovering the next collider: a disabled component, then an
	// inactive owner, then a destroyed owner.
	myTrigger->SetEnabled(false);
	EXPECT_EQ(Cast(10000.0f, false, ourAllLayers), "Enemy");
	myEnemy->GetGameObject()->SetActive(false);
	EXPECT_EQ(Cast(10000.0f, false, ourAllLayers), "Wall");
	myWall->GetGameObject()->Destroy();
	EXPECT_EQ(Cast(10000.0f, false, ourAllLayers), "none");
}

// Only the distance is reset: the rest of the hit is the caller's.
TEST_F(PhysicsRaycastTest, AMissKeepsTheCallersColliderAndPoint)
{
	Pass();
	RaycastHit hit;
	hit.collider = myWall.StaticCast<Collider>();
	hit.point = { 1.0f, 2.0f, 3.0f };
	hit.distance = 1.0f;
	// The ray leaves along +y while the colliders lie along +z. The preset distance of 1 becomes
	// FLT_MAX but the old wall stays in the hit, so a caller must go by the return value and not
	// by the collider being set.
	EXPECT_FALSE(myPhysics.Raycast({}, { 0.0f, 1.0f, 0.0f }, 10000.0f, false, ourAllLayers, hit));
	EXPECT_EQ(hit.distance, FLT_MAX);
	EXPECT_EQ(hit.collider.Raw(), myWall.Raw());
	EXPECT_EQ(hit.point, Vector3f(1.0f, 2.0f, 3.0f));
}

// A collider the ray misses is never the answer, neither at distance 0 nor at the previous
// collider's distance.
TEST_F(PhysicsRaycastTest, MissedCollidersNeverCount)
{
	// The ray runs along x = 0, y = 0. This box starts at x = 4.5, the next sphere lies behind the
	// origin, and the last one's lowest point is at y = 4, level with the enemy in z.
	AddBox("Aside", { 5.0f, 0.0f, 3.0f }, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Default, mySolid);
	AddSphere("Behind", { 0.0f, 0.0f, -5.0f }, 1.0f, CollisionLayer::Default, mySolid);
	AddSphere("Beside", { 0.0f, 5.0f, 6.0f }, 1.0f, CollisionLayer::Player, mySolid);
	EXPECT_EQ(Cast(10000.0f, true, ourAllLayers), "Enemy");
	EXPECT_EQ(myLastHit.distance, 5.0f);
	EXPECT_EQ(Cast(10000.0f, true, 1 | static_cast<int>(CollisionLayer::Player)), "none");
}

// On equal distances the lower layer wins, then the collider registered first.
TEST_F(PhysicsRaycastTest, TiesGoToTheLowerLayerThenTheEarlierCollider)
{
	// The three boxes share a near face at 1.5 - 0.5 = 1, in front of the fixture's colliders. The
	// Environment box is added first, so its losing to a Default one shows that layer outranks
	// order of registration.
	AddBox("Environment", { 0.0f, 0.0f, 1.5f }, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Environment, mySolid);
	AddBox("Default first", { 0.0f, 0.0f, 1.5f }, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Default, mySolid);
	AddBox("Default second", { 0.0f, 0.0f, 1.5f }, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Default, mySolid);
	EXPECT_EQ(Cast(10000.0f, true, ourAllLayers), "Default first");
	EXPECT_EQ(myLastHit.distance, 1.0f);
	// Without Default's bit both Default boxes drop out, and the Environment box at 1 beats the
	// wall at 9.
	EXPECT_EQ(Cast(10000.0f, true, static_cast<int>(CollisionLayer::Environment) | 32), "Environment");
}

// The world turns colliders away on cheap bounds first: on random worlds its answers are those of
// asking every collider in order.
TEST_F(PhysicsTest, RayCastsAnswerAsAskingEveryColliderWould)
{
	// The fixed seed repeats the same worlds on each run, though the standard leaves the
	// distributions' algorithms open, so another standard library may draw different ones.
	std::mt19937 random(777);
	std::uniform_real_distribution<float> place(-300.0f, 300.0f);
	std::uniform_real_distribution<float> size(1.0f, 120.0f);
	std::uniform_int_distribution<int> layerBit(0, 6);
	const ColliderFlags stay{ .isStatic = true };
	// The map iterates by ascending layer value and each vector keeps the order of creation, which
	// gives the loop below the world's own order for ties.
	std::map<CollisionLayer, std::vector<Collider*>> byLayer;
	const auto add = [&byLayer](Collider* aCollider) { byLayer[aCollider->GetLayer()].push_back(aCollider); };
	for (int index = 0; index < 150; ++index)
	{
		// Bits 0 to 6 give layer values 1 to 64, the same seven bits the random masks of 0 to 127
		// choose from.
		const CollisionLayer layer = static_cast<CollisionLayer>(1 << layerBit(random));
		const Vector3f center(place(random), place(random), place(random));
		add(index % 2 == 0 ? static_cast<Collider*>(AddBox("X", center, { size(random), size(random), size(random) }, layer, stay).Raw())
						   : static_cast<Collider*>(AddSphere("X", center, size(random) * 0.5f, layer, stay).Raw()));
	}
	// Rays that graze a box's edge and a sphere's side exactly.
	add(AddBox("X", { 1000.0f, 0.0f, 0.0f }, { 20.0f, 20.0f, 20.0f }, CollisionLayer::Default, stay).Raw());
	// The second ray runs along x = 2010 = 2000 + 10, touching this sphere in a single point.
	// Random shapes reach at most 300 + 60 = 360 on an axis, so none can get in the way of the two
	// grazing rays.
	add(AddSphere("X", { 2000.0f, 0.0f, 0.0f }, 10.0f, CollisionLayer::Default, stay).Raw());
	Pass();

	std::vector<std::pair<Vector3f, Vector3f>> rays = { { { 990.0f, 10.0f, -50.0f }, { 0.0f, 0.0f, 1.0f } },
		{ { 2010.0f, 0.0f, -50.0f }, { 0.0f, 0.0f, 1.0f } } };
	for (int index = 0; index < 300; ++index)
	{
		const Vector3f origin(place(random), place(random), place(random));
		const Vector3f direction(place(random), place(random), place(random));
		// A zero vector points nowhere, so it is replaced by +x.
		rays.emplace_back(origin, direction == Vector3f() ? Vector3f(1.0f, 0.0f, 0.0f) : direction);
	}
	std::uniform_real_distribution<float> reach(50.0f, 800.0f);
	std::uniform_int_distribution<int> mask(0, 127);
	int hits = 0;
	for (const auto& [origin, direction] : rays)
	{
		// Until two hits are counted, rays get a long reach and Default's bit alone, the layer of
		// both grazed shapes; later rays draw both at random.
		const float maxDistance = hits < 2 ? 10000.0f : reach(random);
		const int layerMask = hits < 2 ? 1 : mask(random);
		const Collider* expected = nullptr;
		float expectedDistance = FLT_MAX;
		for (const auto& [layer, colliders] : byLayer)
		{
			for (const Collider* collider : colliders)
			{
				Vector3f point;
				float distance = 0.0f;
				// The strict < keeps the first of equally distant colliders, while <= lets one at
				// exactly the maximum count.
				if ((static_cast<int>(layer) & layerMask) != 0 && collider->Raycast(origin, direction, point, distance) &&
					distance <= maxDistance && distance < expectedDistance)
				{
					expected = collider;
					expectedDistance = distance;
				}
			}
		}
		RaycastHit hit;
		const bool found = myPhysics.Raycast(origin, direction, maxDistance, false, layerMask, hit);
		EXPECT_EQ(found, expected != nullptr);
		// On a miss both sides are null, as the hit is new for each ray. The distances are
		// compared exactly too, so the world has to return the very value the collider computes.
		EXPECT_EQ(hit.collider.Raw(), expected);
		EXPECT_EQ(hit.distance, expectedDistance);
		hits += found ? 1 : 0;
	}
	// Guards against an empty success: if nearly all 302 rays missed, agreement would prove
	// little.
	EXPECT_GT(hits, 30);
}
