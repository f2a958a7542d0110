/*
 * Builds both kinds of enemy through their prefabs and compares the result with fixed
 * expectations: first the structure, straight after the spawn and before a frame has run, then the
 * growth of the model over thirteen frames. Colliders of different classes are reduced to one
 * plain value type, so that a whole list of them can be compared and printed at once. Each round
 * destroys its enemy and runs a frame before the next kind is spawned at the same spot.
 */
#include "ComponentTypes.h"
#include "EnemyFixture.h"

#include "Game/Game/Components/Enemies/Enemy States/EnemyAttackingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyDeadState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyIdleState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyMovingState.h"
#include "Game/Game/Components/Enemies/Enemy States/EnemyStunnedState.h"
#include "Game/Game/Components/Enemies/SpawnAnimation.h"

#include <optional>
#include <typeinfo>

using CommonUtilities::Vector3f;

namespace
{
	struct ColliderShape
	{
		bool trigger;
		float radius; // 0 for a box
		Vector3f size;
		Vector3f offset;
	};

	// The collider as its prefab set it, whatever its shape.
	ColliderShape ShapeOf(Ptr<Collider>& aCollider)
	{
		// Whatever is not a sphere is cast to a box below, so a further shape needs a branch of
		// its own here.
		if (aCollider->GetColliderType() == ColliderType::Sphere)
		{
			return { aCollider->IsTrigger(), aCollider.StaticCast<SphereCollider>()->GetShape().myRadius, {}, aCollider->GetOffset() };
		}
		const CommonUtilities::AABB3D& box = aCollider.StaticCast<BoxCollider>()->GetShape();
		return { aCollider->IsTrigger(), 0.0f, box.myMax - box.myMin, aCollider->GetOffset() };
	}

	bool operator==(const ColliderShape& aFirst, const ColliderShape& aSecond)
	{
		return aFirst.trigger == aSecond.trigger && aFirst.radius == aSecond.radius && aFirst.size == aSecond.size
			&& aFirst.offset == aSecond.offset;
	}

	// GoogleTest finds this by argument-dependent lookup, as it stands in the namespace of its
	// type, and prints readable shapes when the lists differ.
	std::ostream& operator<<(std::ostream& aStream, const ColliderShape& aShape)
	{
		return aStream << (aShape.trigger ? "trigger " : "solid ") << aShape.radius << " (" << aShape.size.x << ", " << aShape.size.y
					   << ", " << aShape.size.z << ") at (" << aShape.offset.x << ", " << aShape.offset.y << ", " << aShape.offset.z << ")";
	}
}

// Each kind as the scene loader and the spawners build it: its name, its model child, its components
// in the order that their start-up relies on, and its colliders on the enemies' layer.
TEST_F(EnemyTest, EachPrefabBuildsTheWholeEnemy)
{
	struct Case
	{
		int kind;
		std::string name;
		Vector3f modelPosition;
		std::string tuning;
		std::vector<ColliderShape> colliders;
	};
	const Case cases[] = {
		{ EnemyKind::Flying, "Enemy Flying", { 0.0f, 75.0f, 0.0f }, "Json/Data/EnemyFlying",
			{ { false, 40.0f, {}, { 0.0f, 40.0f, 0.0f } }, { true, 20.0f, {}, { 0.0f, 20.0f, 0.0f } },
				{ true, 0.0f, { 75.0f, 20.0f, 75.0f }, { 0.0f, 10.0f, 0.0f } }, { true, 0.0f, { 80.0f, 150.0f, 80.0f }, { 0.0f, 75.0f, 0.0f } } } },
		{ EnemyKind::Grounded, "Enemy Grounded", { 0.0f, 0.0f, 0.0f }, "Json/Data/EnemyGrounded",
			{ { false, 80.0f, {}, { 0.0f, 80.0f, 0.0f } }, { true, 40.0f, {}, { 0.0f, 40.0f, 0.0f } },
				{ true, 0.0f, { 124.0f, 40.0f, 124.0f }, { 0.0f, 20.0f, 0.0f } } } },
	};
	// The twelve components common to both kinds. The lists are compared position by position, so
	// a changed order fails even if nothing is missing.
	const std::vector<std::string> logic = TypesOf<EnemyIdleState, EnemyMovingState, EnemyAttackingState, EnemyStunnedState,
		EnemyDeadState, EnemyStateMachine, EnemyStats, Enemy, CharacterPhysics, SphereCollider, SphereCollider, BoxCollider>();
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const Vector3f spot(500.0f, ourFloorTop, 500.0f);
		Ptr<Enemy> enemy = Spawn(testCase.kind, spot, { 0.0f, 45.0f, 0.0f });
		GameObject& object = *enemy->GetGameObject().Raw();

		EXPECT_EQ(object.GetName(), testCase.name);
		std::vector<std::string> expected = logic;
		if (testCase.kind == EnemyKind::Flying)
		{
			// The flying enemy has a second box, the fourth entry of its colliders above, and it
			// must come last.
			expected.push_back(typeid(BoxCollider).name());
		}
		EXPECT_EQ(ComponentTypes(object), expected);
		EXPECT_EQ(enemy->GetKind(), testCase.kind);
		EXPECT_EQ(enemy->GetStats(), object.GetComponent<EnemyStats>());
		EXPECT_EQ(enemy->GetStateMachine(), object.GetComponent<EnemyStateMachine>());
		EXPECT_FALSE(enemy->IsFromSpawner());
		// Read from the tuning document instead of written out, so a retuned health keeps the test
		// valid. The enemy must hold it before its first frame.
		EXPECT_EQ(Health(enemy), JsonParser::Get(testCase.tuning, "Health").GetInt());

		ASSERT_EQ(object.GetTransform()->GetChildCount(), 1);
		Ptr<Transform> model = object.GetTransform()->GetChild(0);
		EXPECT_EQ(model->GetGameObject()->GetName(), "Model");
		// The extra parentheses keep the preprocessor from splitting the template arguments at
		// their commas.
		EXPECT_EQ(ComponentTypes(*model->GetGameObject().Raw()), (TypesOf<MeshRenderer, DamageTint, Animator, SpawnAnimation>()));
		EXPECT_EQ(enemy->GetAnimator(), model->GetGameObject()->GetComponent<Animator>());
		EXPECT_EQ(model->GetLocalPosition(), testCase.modelPosition);
		// Local to the root, so the 45 degrees given at the spawn do not show here.
		EXPECT_EQ(model->GetLocalRotation(), Vector3f(0.0f, -90.0f, 0.0f));
		Ptr<MeshRenderer> renderer = model->GetGameObject()->GetComponent<MeshRenderer>();
		EXPECT_NE(renderer->GetAnimatedModelInstance().GetModel(), nullptr) << "the skinned model loads";

		std::vector<ColliderShape> shapes;
		for (Ptr<Collider>& collider : object.GetComponents<Collider>())
		{
			EXPECT_EQ(collider->GetLayer(), CollisionLayer::Enemies);
			EXPECT_FALSE(collider->IsStatic());
			shapes.push_back(ShapeOf(collider));
		}
		EXPECT_EQ(shapes, testCase.colliders);
		object.Destroy();
		Frame();
	}
}

// A new enemy's model is hidden from the start, even when drawn in the frame it was made in, and
// grows, easing in and out, to full size in 0.4 s.
TEST_F(EnemyTest, ASpawnedModelGrowsToFullSizeInFourTenths)
{
	for (const int kind : { EnemyKind::Flying, EnemyKind::Grounded })
	{
		SCOPED_TRACE(kind);
		Ptr<Enemy> enemy = Spawn(kind, { 500.0f, ourFloorTop, 500.0f });
		Ptr<MeshRenderer> model = ModelOf(enemy);
		Ptr<SpawnAnimation> growth = model->GetGameObject()->GetComponent<SpawnAnimation>();
		model->Render();
		EXPECT_EQ(model->GetAnimatedModelInstance().GetTransform().GetScale(), Vector3f(0.0f, 0.0f, 0.0f));
		std::vector<float> scales;
		// Entry i is the scale after i + 1 steps: scales[5] stands for 6/30 = 0.2 s, scales[11]
		// for 12/30 = 0.4 s, and the thirteenth frame shows that the size then stays. Steady
		// growth would give 1/12, about 0.083, in scales[0] and 11/12, about 0.917, in scales[10],
		// and fail both bounds.
		for (int frame = 0; frame < 13; ++frame)
		{
			Frame();
			scales.push_back(model->GetAnimatedModelInstance().GetTransform().GetScale().x);
		}

		// Twelve steps of a thirtieth make 0.4 s.
		EXPECT_LT(scales[0], 0.03f) << "slow at first";
		EXPECT_NEAR(scales[5], 0.5f, 1e-4f) << "halfway at 0.2 s";
		EXPECT_GT(scales[10], 0.97f) << "slow at the end";
		// Compared exactly: the last step has to land on 1, not close to it.
		EXPECT_EQ(scales[11], 1.0f);
		EXPECT_EQ(scales[12], 1.0f);
		EXPECT_TRUE(std::is_sorted(scales.begin(), scales.end()));
		EXPECT_FALSE(growth->IsEnabled());
		enemy->GetGameObject()->Destroy();
		Frame();
	}
}
