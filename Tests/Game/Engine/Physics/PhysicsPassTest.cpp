/*
 * Checks whole physics passes: which pairs touch, in which order their callbacks come, and how far
 * bodies are pushed. A test places colliders through the fixture, runs Pass, and compares the
 * contact log, which TakeContacts empties, with the expected entries. Contacts are remembered
 * between passes, so a pair goes from Enter to Stay to Exit, and tests build on the passes before.
 * Callbacks follow the order of the layer pairs first, then the order in which colliders were
 * added.
 */
#include "PhysicsFixture.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <random>

using CommonUtilities::Vector3f;

namespace
{
	// NaN and infinity both fail, in whichever component they appear.
	bool IsFinite(const Vector3f& aVector)
	{
		return std::isfinite(aVector.x) && std::isfinite(aVector.y) && std::isfinite(aVector.z);
	}
}

// Each box moves by 0.475 of the smallest depth (0.5, along x), apart; the first of the layer pair
// (Player) hears of it before the second.
TEST_F(PhysicsTest, EqualSolidBoxesShareThePushAndHearEnterStayAndOneExit)
{
	Ptr<BoxCollider> player = AddBox("P", { 0.0f, 0.0f, 0.0f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Player);
	// The boxes overlap by 0.5 along x, 1.8 along y and 1.9 along z, so x is the axis of the push.
	// Each moves 0.475 * 0.5 = 0.2375: the player to -0.2375, the enemy from 1.5 to 1.7375.
	Ptr<BoxCollider> enemy = AddBox("E", { 1.5f, 0.2f, 0.1f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Enemies);
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionEnter P", "OnCollisionEnter E" }));
	EXPECT_TRUE(VectorsNear(PositionOf(player->GetGameObject()), { -0.2375f, 0.0f, 0.0f }));
	EXPECT_TRUE(VectorsNear(PositionOf(enemy->GetGameObject()), { 1.7375f, 0.2f, 0.1f }));
	// The collider's shape has followed the object within the same pass: its right side is at 1 -
	// 0.2375 = 0.7625.
	EXPECT_TRUE(VectorsNear(player->GetShape().myMax, { 0.7625f, 1.0f, 1.0f }));
	ASSERT_EQ(player->GetCollisions().size(), 1u);
	EXPECT_EQ(player->GetCollisions()[0].Raw(), enemy.Raw());
	ASSERT_EQ(enemy->GetCollisions().size(), 1u);
	EXPECT_EQ(enemy->GetCollisions()[0].Raw(), player.Raw());

	// The first push took away 0.475 of the 0.5, so 0.025 of overlap is left and the pair still
	// touches. Resolving the full depth at once could turn this Stay into an Exit.
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionStay P", "OnCollisionStay E" }));

	enemy->GetTransform()->SetLocalPosition({ 10.0f, 0.0f, 0.0f });
	const Vector3f playerBefore = PositionOf(player->GetGameObject());
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionExit P", "OnCollisionExit E" }));
	// The pass that raises the exit must not push any more, so the position is compared exactly.
	EXPECT_EQ(PositionOf(player->GetGameObject()), playerBefore);
	EXPECT_TRUE(player->GetCollisions().empty());
	// The ended contact is forgotten, so a further pass logs nothing.
	Pass();
	EXPECT_EQ(TakeContacts(), Log{});
}

// The sphere sits 0.5 deep in the top of the floor: it alone rises, by 0.95 of that.
TEST_F(PhysicsTest, AStaticBoxMovesOnlyTheDynamicSphere)
{
	Ptr<BoxCollider> floor = AddBox("F", {}, { 10.0f, 2.0f, 10.0f }, CollisionLayer::Environment, { .isStatic = true });
	// The floor's top is at y = 1 and the ball's lowest point at 1.5 - 1 = 0.5. The ball takes the
	// whole correction, 0.95 * 0.5 = 0.475, and ends at 1.975; x and z stay as they were.
	Ptr<SphereCollider> ball = AddSphere("B", { 0.5f, 1.5f, 0.3f }, 1.0f, CollisionLayer::Player);
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionEnter F", "OnCollisionEnter B" }));
	EXPECT_EQ(PositionOf(floor->GetGameObject()), Vector3f());
	EXPECT_TRUE(VectorsNear(PositionOf(ball->GetGameObject()), { 0.5f, 1.975f, 0.3f }));
}

TEST_F(PhysicsTest, ATriggerMovesNothingAndHearsEnterStayAndExit)
{
	Ptr<SphereCollider> trigger = AddSphere("T", {}, 2.0f, CollisionLayer::Default, { .trigger = true });
	// The box reaches from x = 0 to 2, well inside the sphere of radius 2. One trigger in the pair
	// is enough to send both sides the trigger callbacks and to leave both in place, even though
	// the box itself is solid.
	Ptr<BoxCollider> body = AddBox("B", { 1.0f, 0.0f, 0.0f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Player);
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnTriggerEnter T", "OnTriggerEnter B" }));
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnTriggerStay T", "OnTriggerStay B" }));
	EXPECT_EQ(PositionOf(trigger->GetGameObject()), Vector3f());
	EXPECT_EQ(PositionOf(body->GetGameObject()), Vector3f(1.0f, 0.0f, 0.0f));

	body->GetTransform()->SetLocalPosition({ 10.0f, 0.0f, 0.0f });
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnTriggerExit T", "OnTriggerExit B" }));
}

TEST_F(PhysicsTest, LayersThatDoNotCollideNeverTouch)
{
	// All the boxes share one spot, so the layers alone decide who touches. Being static keeps
	// them there, and two static colliders still register a contact.
	const ColliderFlags solid{ .isStatic = true };
	const Vector3f size(2.0f, 2.0f, 2.0f);
	Ptr<BoxCollider> player = AddBox("P1", {}, size, CollisionLayer::Player, solid);
	AddBox("P2", {}, size, CollisionLayer::Player, solid);
	Ptr<BoxCollider> wall = AddBox("W1", {}, size, CollisionLayer::Environment, solid);
	AddBox("W2", {}, size, CollisionLayer::Environment, solid);
	Ptr<BoxCollider> hitbox = AddBox("H", {}, size, CollisionLayer::Hitboxes, solid);
	for (const CollisionLayer layer : { CollisionLayer::Default, CollisionLayer::Interactables, CollisionLayer::Projectiles,
			 CollisionLayer::Enemies })
	{
		AddBox("O", {}, size, layer, solid);
	}
	Pass();
	EXPECT_TRUE(hitbox->GetCollisions().empty());
	for (const Ptr<Collider>& other : player->GetCollisions())
	{
		EXPECT_NE(other->GetLayer(), CollisionLayer::Player);
	}
	for (const Ptr<Collider>& other : wall->GetCollisions())
	{
		EXPECT_NE(other->GetLayer(), CollisionLayer::Environment);
	}
	// The six are both walls and the four boxes named "O"; the second player box and the hitbox
	// are left out.
	EXPECT_EQ(player->GetCollisions().size(), 6u);
}

// Disabling ends the contact on the next pass; a destroyed collider's contacts end silently.
TEST_F(PhysicsTest, DisablingRaisesTheExitButDestroyingRaisesNone)
{
	Ptr<BoxCollider> a = AddBox("A", {}, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Player, { .isStatic = true });
	Ptr<BoxCollider> b = AddBox("B", {}, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Enemies, { .isStatic = true });
	Ptr<BoxCollider> c = AddBox("C", {}, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Projectiles, { .isStatic = true });
	Pass();
	// The layer pairs come as Player with Projectiles, Player with Enemies, then Projectiles with
	// Enemies. That is why C is heard before B, although B was added first.
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionEnter A", "OnCollisionEnter C", "OnCollisionEnter A", "OnCollisionEnter B",
		"OnCollisionEnter C", "OnCollisionEnter B" }));

	b->SetEnabled(false);
	Pass();
	// The exits take the place their pairs had in the order, between and after the contacts that
	// go on. The disabled collider hears its own exits too.
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionStay A", "OnCollisionStay C", "OnCollisionExit A", "OnCollisionExit B",
		"OnCollisionExit C", "OnCollisionExit B" }));

	// Destroy marks the object and the sweep comes after the physics, so this pass still logs a
	// Stay for C. The next one finds it gone and logs nothing for A either.
	c->GetGameObject()->Destroy();
	Pass();
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionStay A", "OnCollisionStay C" }));
	Pass();
	EXPECT_EQ(TakeContacts(), Log{});
	EXPECT_TRUE(a->GetCollisions().empty());
	// A and the disabled B remain: disabling keeps a collider in the world, while the destroyed C
	// has been dropped.
	EXPECT_EQ(myPhysics.GetColliderCount(), 2);
}

TEST_F(PhysicsTest, ACallbackMayDestroyEitherObjectDuringThePass)
{
	Ptr<SphereCollider> a = AddSphere("A", {}, 1.0f, CollisionLayer::Enemies);
	Ptr<SphereCollider> b = AddSphere("B", { 1.0f, 0.0f, 0.0f }, 1.0f, CollisionLayer::Enemies);
	AddSphere("C", { 0.0f, 1.0f, 0.0f }, 1.0f, CollisionLayer::Enemies);
	// A is the first to hear of a contact, so both objects are marked at the very start of the
	// callbacks. The handle b is captured by reference and is still valid whenever the hook runs
	// in this pass, because the sweep comes later.
	Hook("OnCollisionEnter A", [&b](Component& aComponent)
		{
			b->GetGameObject()->Destroy();
			aComponent.GetGameObject()->Destroy();
		});
	Pass();
	// Marked objects go on colliding until the sweep: A still meets C, and B still meets C, after
	// both were marked.
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionEnter A", "OnCollisionEnter B", "OnCollisionEnter A", "OnCollisionEnter C",
		"OnCollisionEnter B", "OnCollisionEnter C" }));
	EXPECT_TRUE(a.Expired());
	EXPECT_TRUE(b.Expired());
	Pass();
	// C lost two partners, but since they were destroyed it hears no exit.
	EXPECT_EQ(TakeContacts(), Log{});
	EXPECT_EQ(myPhysics.GetColliderCount(), 1);
}

// No direction separates them, so they stay where they are rather than go to NaN.
TEST_F(PhysicsTest, PairsWithNoDirectionToPushAlongStayPutAndFinite)
{
	Ptr<SphereCollider> first = AddSphere("S1", { 1.0f, 2.0f, 3.0f }, 1.0f, CollisionLayer::Enemies);
	// Both spheres have the same centre, so the vector between them has length zero and cannot be
	// normalized; the differing radii do not help.
	Ptr<SphereCollider> second = AddSphere("S2", { 1.0f, 2.0f, 3.0f }, 2.0f, CollisionLayer::Enemies);
	// A flat box puts the response's anchor on the centre of a sphere lying in it.
	AddBox("Flat", { 10.0f, 0.0f, 0.0f }, { 10.0f, 0.0f, 10.0f }, CollisionLayer::Environment, { .isStatic = true });
	Ptr<SphereCollider> lying = AddSphere("L", { 10.0f, 0.0f, 0.0f }, 1.0f, CollisionLayer::Player);
	Pass();
	// The contacts are reported even though no push follows. Environment with Player comes before
	// Enemies with Enemies, so the flat box leads although the spheres were added first.
	EXPECT_EQ(TakeContacts(), (Log{ "OnCollisionEnter Flat", "OnCollisionEnter L", "OnCollisionEnter S1",
		"OnCollisionEnter S2" }));
	for (SphereCollider* sphere : { first.Raw(), second.Raw(), lying.Raw() })
	{
		EXPECT_TRUE(IsFinite(sphere->GetShape().myCenter)) << sphere->GetGameObject()->GetName();
	}
	EXPECT_EQ(PositionOf(first->GetGameObject()), Vector3f(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(PositionOf(second->GetGameObject()), Vector3f(1.0f, 2.0f, 3.0f));
	EXPECT_EQ(PositionOf(lying->GetGameObject()), Vector3f(10.0f, 0.0f, 0.0f));
}

// While the overlay shows, column 1 tells what each colliding layer pair costs in tests.
TEST_F(PhysicsTest, TheOverlayListsTheTestsOfEveryLayerPair)
{
	// One step from the fixture's starting level makes the overlay show, so that the pass writes
	// its counts.
	myDebugger.CycleOverlayLevel();
	for (int index = 0; index < 3; ++index)
	{
		// Spacing of 100 against a radius of 1 keeps everything apart: the numbers count pairs
		// considered, not contacts.
		AddSphere("D", { 100.0f * static_cast<float>(index), 0.0f, 0.0f }, 1.0f, CollisionLayer::Default);
	}
	AddSphere("W", { 0.0f, 100.0f, 0.0f }, 1.0f, CollisionLayer::Environment);
	AddSphere("W", { 0.0f, 200.0f, 0.0f }, 1.0f, CollisionLayer::Environment);
	AddSphere("E", { 0.0f, 300.0f, 0.0f }, 1.0f, CollisionLayer::Enemies);
	Pass();
	// With three Default, two Environment and one Enemies collider, a layer against itself gives n
	// * (n - 1) / 2, so 3 for Default and 0 for Enemies. Two different layers give the product: 3
	// * 2 = 6, 3 * 1 = 3 and 2 * 1 = 2.
	EXPECT_EQ(myDebugger.GetColumnText(1),
		"\nDefault - Default: 3\nDefault - Environment: 6\nDefault - Player: 0\nDefault - Projectiles: 0\n"
		"Default - Enemies: 3\nEnvironment - Player: 0\nEnvironment - Projectiles: 0\nEnvironment - Enemies: 2\n"
		"Player - Interactables: 0\nPlayer - Projectiles: 0\nPlayer - Enemies: 0\nProjectiles - Enemies: 0\n"
		"Enemies - Enemies: 0");
}

TEST_F(PhysicsTest, ExpiredCollidersAreDroppedFromTheWorld)
{
	AddBox("A", {}, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Default);
	Ptr<BoxCollider> b = AddBox("B", { 5.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Enemies);
	Pass();
	EXPECT_EQ(myPhysics.GetColliderCount(), 2);
	b->GetGameObject()->Destroy();
	myObjects.DestroyMarked();
	// The sweep destroys the object but leaves its expired handle in the world's list, so the
	// count holds at 2 until the removal is called.
	EXPECT_EQ(myPhysics.GetColliderCount(), 2);
	Physics::RemoveExpiredColliders();
	EXPECT_EQ(myPhysics.GetColliderCount(), 1);
	GameObjectManager::ClearScene(true);
	// Clearing the scene empties the list without a separate removal call, and the gravity read
	// from the document survives it.
	EXPECT_EQ(myPhysics.GetColliderCount(), 0);
	EXPECT_EQ(myPhysics.GetGravity(), Vector3f(0.0f, -10.0f, 0.0f));
}

// The boxes around the shapes only spare exact tests: on crowded random worlds the pass finds the
// pairs that testing every pair of every colliding layer pair finds, in the same order.
TEST_F(PhysicsTest, ThePassFindsThePairsOfThePlainProductInItsOrder)
{
	// A fixed seed makes the same world on each run with the same standard library, so a failure
	// can be repeated.
	std::mt19937 random(12345);
	std::uniform_real_distribution<float> place(-12.0f, 12.0f);
	std::uniform_real_distribution<float> size(0.5f, 6.0f);
	std::uniform_int_distribution<int> layerBit(0, 6);
	std::map<CollisionLayer, std::vector<Collider*>> byLayer;
	std::map<Collider*, std::string> names;
	const auto add = [&](Collider* aCollider)
	{
		// Colliders are stored per layer in the order they were added, which the expected log
		// below depends on.
		byLayer[aCollider->GetLayer()].push_back(aCollider);
		names[aCollider] = aCollider->GetGameObject()->GetName();
	};
	// Triggers are not pushed, so the shapes tested after the pass are still where the pass saw
	// them. Solid ones would have moved and the comparison would be meaningless.
	const ColliderFlags trigger{ .trigger = true };
	for (int index = 0; index < 200; ++index)
	{
		// Shifting 1 by 0 to 6 gives one of seven single-bit layers.
		const CollisionLayer layer = static_cast<CollisionLayer>(1 << layerBit(random));
		const Vector3f center(place(random), place(random), place(random));
		const std::string name = std::string("N").append(std::to_string(index));
		// Both branches are cast to the common base pointer, as the conditional needs one type.
		// Half of the drawn size serves as the radius, so spheres and boxes have similar extents.
		add(index % 2 == 0 ? static_cast<Collider*>(AddBox(name, center, { size(random), size(random), size(random) }, layer, trigger).Raw())
						   : static_cast<Collider*>(AddSphere(name, center, size(random) * 0.5f, layer, trigger).Raw()));
	}
	// Shapes that touch exactly, where a sphere's box must not cut the exact test short.
	add(AddSphere("T1", { 100.1f, 0.0f, 0.0f }, 0.3f, CollisionLayer::Default, trigger).Raw());
	// T1 reaches up to y = 0.3 and this one down to 0.7 - 0.4 = 0.3, so they meet in a point.
	add(AddSphere("T2", { 100.1f, 0.7f, 0.0f }, 0.4f, CollisionLayer::Default, trigger).Raw());
	// The top of this box is at -1.3 + 1 = -0.3, the lowest point of T1. Rounding can put bounds
	// on either side of such a value, which makes these pairs sensitive.
	add(AddBox("T3", { 100.1f, -1.3f, 0.0f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Default, trigger).Raw());
	Pass();

	Log expected;
	for (const auto& [first, second] : myPhysics.GetLayerPairs())
	{
		std::vector<Collider*>& firsts = byLayer[first];
		std::vector<Collider*>& seconds = byLayer[second];
		for (std::size_t a = 0; a < firsts.size(); ++a)
		{
			// Within one layer the second index starts after the first, so a collider does not
			// meet itself and a pair comes once: three colliders give 0-1, 0-2 and 1-2.
			for (std::size_t b = first == second ? a + 1 : 0; b < seconds.size(); ++b)
			{
				if (firsts[a]->Intersects(*seconds[b]))
				{
					expected.push_back("OnTriggerEnter " + names[firsts[a]]);
					expected.push_back("OnTriggerEnter " + names[seconds[b]]);
				}
			}
		}
	}
	// Guards against a comparison that proves little: more than 50 pairs must touch, and the
	// exactly touching T3 must be among them.
	EXPECT_GT(expected.size(), 100u);
	EXPECT_NE(std::find(expected.begin(), expected.end(), "OnTriggerEnter T3"), expected.end());
	EXPECT_EQ(TakeContacts(), expected);
}

// A shape resized after its own update, in the same frame, meets others at its new size.
TEST_F(PhysicsTest, ShapesResizedSinceTheirUpdateMeetAtTheirNewSize)
{
	Ptr<SphereCollider> sphere = AddSphere("S", {}, 1.0f, CollisionLayer::Enemies, { .trigger = true });
	Ptr<BoxCollider> box = AddBox("B", { 10.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Player, { .trigger = true });
	AddSphere("Far", { -12.0f, 0.0f, 0.0f }, 1.0f, CollisionLayer::Default, { .trigger = true });
	Pass();
	EXPECT_EQ(TakeContacts(), Log{});

	// The box starts at x = 10 - 0.5 = 9.5, so the new radius just reaches it, and touching counts
	// as contact. "Far" ends at -11 and stays out of reach.
	sphere->SetRadius(9.5f);
	// The physics runs alone here; Pass would update the objects first and hide whether the pass
	// itself picks up the new size.
	myPhysics.Update();
	EXPECT_EQ(TakeContacts(), (Log{ "OnTriggerEnter B", "OnTriggerEnter S" }));
	// The box grows along z alone, so it still starts at 9.5 in x and is clear of the sphere,
	// whose radius is 1 again.
	box->SetSize({ 1.0f, 1.0f, 30.0f });
	sphere->SetRadius(1.0f);
	myPhysics.Update();
	EXPECT_EQ(TakeContacts(), (Log{ "OnTriggerExit B", "OnTriggerExit S" }));
	box->SetSize({ 1.0f, 1.0f, 1.0f });
	// The box now spans -11 to -10 and touches the right side of "Far" at -12 + 1 = -11. Since no
	// object update follows the move, UpdateBounds is called by hand.
	box->GetTransform()->SetLocalPosition({ -10.5f, 0.0f, 0.0f });
	box->UpdateBounds();
	myPhysics.Update();
	EXPECT_EQ(TakeContacts(), (Log{ "OnTriggerEnter Far", "OnTriggerEnter B" }));
}
