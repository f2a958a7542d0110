/*
 * Pins down what colliders promise to the physics world: their defaults, how their shapes follow
 * the owner, overlap and ray tests, the layer rules and the debug drawing. Colliders are made on
 * objects through the fixture, and a pass of the world starts them and refreshes their shapes.
 * Several rules hinge on that first pass, since before it a layer may still be chosen and nothing
 * is drawn. Expected shapes are mostly exact, with sizes chosen so that touching and barely
 * missing can be told apart.
 */
#include "../Physics/PhysicsFixture.h"

#include "AssertionCatcher.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"

#include <array>
#include <cmath>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

using ColliderTest = PhysicsTest;

TEST_F(ColliderTest, ANewColliderIsSolidMovableOfMassOneOnTheDefaultLayer)
{
	Ptr<GameObject> object = Create("A");
	Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
	Ptr<SphereCollider> sphere = object->AddComponent<SphereCollider>();
	// Goes through the base class, so both kinds must share the same defaults.
	for (Collider* collider : { static_cast<Collider*>(box.Raw()), static_cast<Collider*>(sphere.Raw()) })
	{
		EXPECT_EQ(collider->GetLayer(), CollisionLayer::Default);
		EXPECT_FALSE(collider->IsTrigger());
		EXPECT_FALSE(collider->IsStatic());
		EXPECT_EQ(collider->GetMass(), 1.0f);
		EXPECT_EQ(collider->GetOffset(), Vector3f());
		EXPECT_TRUE(collider->GetCollisions().empty());
	}
	EXPECT_EQ(box->GetColliderType(), ColliderType::Box);
	EXPECT_EQ(sphere->GetColliderType(), ColliderType::Sphere);
}

// Size, then offset, then the move: the size grows from the least corner and the next update
// centres the box on the owner's position plus the offset.
TEST_F(ColliderTest, BoundsFollowTheOwnerAroundTheOffset)
{
	Ptr<GameObject> object = Create("A");
	Ptr<BoxCollider> box = object->AddComponent<BoxCollider>();
	Ptr<SphereCollider> sphere = object->AddComponent<SphereCollider>();
	// Kept from pushing its own object's sphere.
	box->SetTrigger(true);
	// Sizing alone leaves the box with its least corner at zero; it is not centred until the
	// bounds are updated.
	box->SetSize({ 2.0f, 4.0f, 2.0f });
	EXPECT_EQ(box->GetShape().myMin, Vector3f());
	EXPECT_EQ(box->GetShape().myMax, Vector3f(2.0f, 4.0f, 2.0f));
	box->SetOffset({ 0.0f, 2.0f, 0.0f });
	sphere->SetRadius(3.0f);
	sphere->SetOffset({ 0.0f, 0.0f, -1.0f });
	object->GetTransform()->SetLocalPosition({ 10.0f, 0.0f, 0.0f });

	box->UpdateBounds();
	sphere->UpdateBounds();
	// The centre is (10, 0, 0) + (0, 2, 0) = (10, 2, 0) and the half size (1, 2, 1), which gives
	// corners (9, 0, -1) and (11, 4, 1).
	EXPECT_EQ(box->GetShape().myMin, Vector3f(9.0f, 0.0f, -1.0f));
	EXPECT_EQ(box->GetShape().myMax, Vector3f(11.0f, 4.0f, 1.0f));
	EXPECT_EQ(sphere->GetShape().myCenter, Vector3f(10.0f, 0.0f, -1.0f));
	EXPECT_EQ(sphere->GetShape().myRadius, 3.0f);

	// The object update refreshes them too.
	object->GetTransform()->SetLocalPosition({ 0.0f, 5.0f, 0.0f });
	// No explicit bounds update this time. The centre is now (0, 7, 0), so the least corner lies
	// at y = 7 - 2 = 5.
	Pass();
	EXPECT_EQ(box->GetShape().myMin, Vector3f(-1.0f, 5.0f, -1.0f));
	EXPECT_EQ(sphere->GetShape().myCenter, Vector3f(0.0f, 5.0f, -1.0f));
}

TEST_F(ColliderTest, OverlapAndRayTestsDispatchOnBothShapes)
{
	// The box reaches 1 from the origin on each axis. The first sphere spans x from 1 to 5 and
	// just touches it, which counts as overlap. The second ends at y = 1.01 and the far box begins
	// at z = 1.001, so both miss.
	Ptr<BoxCollider> box = AddBox("B", { 0.0f, 0.0f, 0.0f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Default);
	Ptr<SphereCollider> touching = AddSphere("T", { 3.0f, 0.0f, 0.0f }, 2.0f, CollisionLayer::Default);
	Ptr<SphereCollider> apart = AddSphere("S", { 0.0f, 4.01f, 0.0f }, 3.0f, CollisionLayer::Default);
	Ptr<BoxCollider> far = AddBox("F", { 0.0f, 0.0f, 2.001f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Default);
	EXPECT_TRUE(box->Intersects(*touching.Raw()));
	// Asked from both sides, because the answer must not depend on which shape is the caller.
	EXPECT_TRUE(touching->Intersects(*box.Raw()));
	EXPECT_FALSE(box->Intersects(*apart.Raw()));
	EXPECT_FALSE(apart->Intersects(*box.Raw()));
	// The centres are about 5.008 apart, just over the radii's sum of 2 + 3.
	EXPECT_FALSE(touching->Intersects(*apart.Raw()));
	// Here the centres are 3.5 apart, exactly 2 + 1.5, so spheres that touch overlap as well.
	EXPECT_TRUE(touching->Intersects(*AddSphere("O", { 3.0f, 3.5f, 0.0f }, 1.5f, CollisionLayer::Default).Raw()));
	EXPECT_FALSE(box->Intersects(*far.Raw()));

	// The direction's length does not scale the distance.
	Vector3f point;
	float distance = 0.0f;
	// From x = -11 to the face at x = -1 is 10 units. Left unnormalised, the direction of length 7
	// would give 10 / 7.
	EXPECT_TRUE(box->Raycast({ -11.0f, 0.0f, 0.0f }, { 7.0f, 0.0f, 0.0f }, point, distance));
	EXPECT_EQ(point, Vector3f(-1.0f, 0.0f, 0.0f));
	EXPECT_EQ(distance, 10.0f);
	EXPECT_TRUE(touching->Raycast({ 3.0f, -12.0f, 0.0f }, { 0.0f, 0.5f, 0.0f }, point, distance));
	EXPECT_EQ(point, Vector3f(3.0f, -2.0f, 0.0f));
	EXPECT_EQ(distance, 10.0f);
	// A zero vector has no direction to normalise, so a caller must rule it out beforehand.
	EXPECT_ASSERTION(box->Raycast({}, {}, point, distance), "aDirection.x != 0 || aDirection.y != 0 || aDirection.z != 0");
}

TEST_F(ColliderTest, TheLayerIsFixedOnceStarted)
{
	Ptr<BoxCollider> box = AddBox("A", {}, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Enemies);
	// The pass starts the collider; the layer given at creation was set before that and is kept.
	Pass();
	EXPECT_EQ(box->GetLayer(), CollisionLayer::Enemies);
	EXPECT_ASSERTION(box->SetLayer(CollisionLayer::Player), "!HasStarted()");
}

TEST_F(ColliderTest, TheLayerTableSaysWhichLayersCollide)
{
	using enum CollisionLayer;
	const std::array<CollisionLayer, 7> layers = { Default, Environment, Player, Interactables, Projectiles, Enemies, Hitboxes };
	// Rows and columns both follow the order of the layers array. The table is symmetric, so a
	// change to one cell needs the same change in its mirror. Hitboxes collide with nothing, and
	// Interactables only with Player.
	const int table[7][7] = {
		{ 1, 1, 1, 0, 1, 1, 0 },
		{ 1, 0, 1, 0, 1, 1, 0 },
		{ 1, 1, 0, 1, 1, 1, 0 },
		{ 0, 0, 1, 0, 0, 0, 0 },
		{ 1, 1, 1, 0, 0, 1, 0 },
		{ 1, 1, 1, 0, 1, 1, 0 },
		{ 0, 0, 0, 0, 0, 0, 0 },
	};
	// The sizes are asserted first, so a layer added to the matrix but not to this table fails
	// here instead of going unchecked.
	ASSERT_EQ(LayerCollisionMatrix.size(), 7u);
	for (std::size_t row = 0; row < layers.size(); ++row)
	{
		ASSERT_EQ(LayerCollisionMatrix.at(layers[row]).size(), 7u);
		for (std::size_t column = 0; column < layers.size(); ++column)
		{
			EXPECT_EQ(LayerCollisionMatrix.at(layers[row]).at(layers[column]), table[row][column] == 1)
				<< Physics::LayerToString(layers[row]) << " - " << Physics::LayerToString(layers[column]);
		}
	}

	// The upper half of the table with its diagonal, read row by row: each colliding pair appears
	// once, earlier layer first. Order matters, as the vectors are compared element by element.
	const std::pair<CollisionLayer, CollisionLayer> pairs[] = { { Default, Default }, { Default, Environment },
		{ Default, Player }, { Default, Projectiles }, { Default, Enemies }, { Environment, Player },
		{ Environment, Projectiles }, { Environment, Enemies }, { Player, Interactables }, { Player, Projectiles },
		{ Player, Enemies }, { Projectiles, Enemies }, { Enemies, Enemies } };
	EXPECT_EQ(myPhysics.GetLayerPairs(), std::vector(std::begin(pairs), std::end(pairs)));
}

TEST_F(ColliderTest, LayersHaveTheseNames)
{
	using enum CollisionLayer;
	// The last two values match no named layer and must give an empty string.
	const std::pair<CollisionLayer, const char*> names[] = { { None, "None" }, { Default, "Default" },
		{ Environment, "Environment" }, { Player, "Player" }, { Interactables, "Interactables" },
		{ Projectiles, "Projectiles" }, { Enemies, "Enemies" }, { Hitboxes, "Hitboxes" }, { All, "All" },
		{ static_cast<CollisionLayer>(3), "" }, { static_cast<CollisionLayer>(128), "" } };
	for (const auto& [layer, name] : names)
	{
		EXPECT_EQ(Physics::LayerToString(layer), name);
	}
}

// With the debug shapes on, the world draws every started collider that is active and enabled: a
// solid box in white, a trigger sphere in orange as three circles of twelve sides.
TEST_F(ColliderTest, DebugDrawingShowsActiveStartedCollidersInTheirColours)
{
	RenderBuffer buffer;
	myDebugger.ToggleDrawMode();
	AddBox("Box", { 1.0f, 1.0f, 1.0f }, { 2.0f, 2.0f, 2.0f }, CollisionLayer::Environment);
	AddSphere("Trigger", { 5.0f, 0.0f, 0.0f }, 1.0f, CollisionLayer::Default, { .trigger = true });
	Ptr<SphereCollider> hidden = AddSphere("Hidden", { -20.0f, 0.0f, 0.0f }, 1.0f, CollisionLayer::Default);
	Ptr<SphereCollider> inactive = AddSphere("Inactive", { 20.0f, 0.0f, 0.0f }, 1.0f, CollisionLayer::Default);
	// Nothing has started yet, so the buffer must stay empty although drawing is on and four
	// colliders exist.
	myDebugger.Render();
	buffer.Swap();
	EXPECT_TRUE(RenderBuffer::GetLines3D().empty());

	Pass();
	hidden->SetEnabled(false);
	inactive->GetGameObject()->SetActive(false);
	// Added after the pass, so it is still unstarted when the shapes are drawn.
	AddBox("Unstarted", {}, { 1.0f, 1.0f, 1.0f }, CollisionLayer::Default);
	myDebugger.Render();
	buffer.Swap();
	const std::vector<LineCommand>& lines = RenderBuffer::GetLines3D();
	// Three circles of twelve sides make 36 lines and a box has 12 edges. Asserted, because the
	// loop below relies on the split at index 36.
	ASSERT_EQ(lines.size(), 36u + 12u);
	for (std::size_t index = 0; index < lines.size(); ++index)
	{
		// The sphere's lines come first, although the box was added before it.
		const bool sphere = index < 36;
		const Color& color = lines[index].myColor;
		EXPECT_TRUE(color.r == 1.0f && color.g == (sphere ? 0.8f : 1.0f) && color.b == (sphere ? 0.0f : 1.0f) && color.a == 1.0f)
			<< index;
		const Vector3f center = sphere ? Vector3f(5.0f, 0.0f, 0.0f) : Vector3f(1.0f, 1.0f, 1.0f);
		// Each line must start on its shape: 1 from the sphere's centre, or at a corner of the
		// box, which is sqrt(1 + 1 + 1) from its centre.
		EXPECT_NEAR((lines[index].myFromPosition - center).Length(), sphere ? 1.0f : std::sqrt(3.0f), 1e-5f) << index;
	}
}
