/*
 * Pins down the pose arithmetic of Transform and the upkeep of its parent and child links. Angles
 * are Euler degrees and matrices follow the row-vector convention: translation sits in row four,
 * and a world matrix is the local matrix times the parent's world matrix. World rotations, by
 * contrast, are plain sums of angles along the chain, so the tests check angles and matrices
 * separately. Most tests build their objects through Place, then compare results with hand-worked
 * values or with a matrix product.
 */
#include "../GO System/ObjectModelFixture.h"
#include "NearVectors.h"

#include "AssertionCatcher.h"

#include <array>

using CommonUtilities::Vector3f;
using Vesk::Matrix4x4;

namespace
{
	constexpr float Tolerance = 1e-4f;

	// Compares element by element with an absolute tolerance, and names the flat index that
	// differs.
	void ExpectNear(const Matrix4x4& anActual, const Matrix4x4& anExpected)
	{
		for (int index = 0; index < 16; ++index)
		{
			EXPECT_NEAR(anActual[index], anExpected[index], Tolerance) << "element " << index;
		}
	}

	// Takes the matrix by value, so the caller's stays as it was. Indices are one-based: (4, 1) to
	// (4, 3) are the first three elements of the last row.
	Matrix4x4 WithTranslation(Matrix4x4 aMatrix, const Vector3f& aPosition)
	{
		aMatrix(4, 1) = aPosition.x;
		aMatrix(4, 2) = aPosition.y;
		aMatrix(4, 3) = aPosition.z;
		return aMatrix;
	}
}

class TransformTest : public ObjectModelTest
{
protected:
	// Creates an object and returns its transform. With a parent given, position and rotation end
	// up relative to it, because SetParent keeps local values; the default empty handle leaves a
	// root.
	static Ptr<Transform> Place(const Vector3f& aPosition, const Vector3f& aRotation, Ptr<Transform> aParent = Ptr<Transform>())
	{
		Ptr<Transform> transform = GameObjectManager::CreateGameObject("T", aPosition, aRotation)->GetTransform();
		if (!aParent.Expired())
		{
			transform->SetParent(aParent);
		}
		return transform;
	}
};

TEST_F(TransformTest, FreshTransformIsTheIdentityAtTheOriginFacingForward)
{
	Ptr<Transform> transform = Place({}, {});

	// A default-constructed Matrix4x4 stands for the identity.
	ExpectNear(transform->GetLocalMatrix(), Matrix4x4());
	ExpectNear(transform->GetWorldMatrix(), Matrix4x4());
	ExpectNear(transform->GetWorldPosition(), { 0.0f, 0.0f, 0.0f });
	ExpectNear(transform->GetForward(), { 0.0f, 0.0f, 1.0f });
	ExpectNear(transform->GetRight(), { 1.0f, 0.0f, 0.0f });
	EXPECT_EQ(transform->GetChildCount(), 0);
	EXPECT_TRUE(transform->GetParent().Expired());
}

// Single-axis cases fix the sign of each turn and two-axis cases fix the order. For rotation (90,
// 0, 90), roll takes the x axis to y and pitch then takes y to z, giving the first row (0, 0, 1).
// Pitch before roll would give (0, 1, 0).
TEST_F(TransformTest, LocalMatrixIsRollThenPitchThenYawWithTheTranslationInRowFour)
{
	struct Case
	{
		Vector3f rotation;
		Vector3f position;
		Matrix4x4 expected;
	};
	// Cosine of 30 degrees, for the last case; the matching sine is 0.5.
	const float c = 0.8660254f;
	const std::array<Case, 7> cases = { {
		{ { 0.0f, 90.0f, 0.0f }, { 1.0f, 2.0f, 3.0f }, { 0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 3, 1 } },
		{ { 90.0f, 0.0f, 0.0f }, {}, { 1, 0, 0, 0, 0, 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1 } },
		{ { 0.0f, 0.0f, 90.0f }, {}, { 0, 1, 0, 0, -1, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 } },
		{ { 90.0f, 0.0f, 90.0f }, {}, { 0, 0, 1, 0, -1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1 } },
		{ { 90.0f, 90.0f, 0.0f }, {}, { 0, 0, -1, 0, 1, 0, 0, 0, 0, -1, 0, 0, 0, 0, 0, 1 } },
		{ { 0.0f, 90.0f, 90.0f }, {}, { 0, 1, 0, 0, 0, 0, 1, 0, 1, 0, 0, 0, 0, 0, 0, 1 } },
		{ { 0.0f, 30.0f, 0.0f }, { -1.0f, 0.0f, 4.0f }, { c, 0, -0.5f, 0, 0, 1, 0, 0, 0.5f, 0, c, 0, -1, 0, 4, 1 } },
	} };
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "rotation " << testCase.rotation.x << ", " << testCase.rotation.y << ", " << testCase.rotation.z);
		Ptr<Transform> transform = Place(testCase.position, testCase.rotation);
		ExpectNear(transform->GetLocalMatrix(), testCase.expected);
		// Without a parent, the world matrix equals the local one.
		ExpectNear(transform->GetWorldMatrix(), testCase.expected);
	}
}

TEST_F(TransformTest, SettersRebuildTheCachedLocalMatrix)
{
	Ptr<Transform> transform = Place({}, {});
	// Reading the matrix before any setter runs means a stale cached copy would show up in the
	// checks below.
	ExpectNear(transform->GetLocalMatrix(), Matrix4x4());

	transform->SetLocalRotation({ 0.0f, 90.0f, 0.0f });
	transform->Translate({ 1.0f, 0.0f, 0.0f });
	transform->SetLocalPosition(transform->GetLocalPosition() + Vector3f(0.0f, 2.0f, 0.0f));
	// Translate moves along the parent's axes, not the object's own: after the 90-degree yaw, x
	// still grows by 1. An own-axis move would have gone to z = -1.
	ExpectNear(transform->GetLocalMatrix(), { 0, 0, -1, 0, 0, 1, 0, 0, 1, 0, 0, 0, 1, 2, 0, 1 });

	transform->AddLocalRotation({ 0.0f, -90.0f, 0.0f });
	// The yaw is back at zero, so only the translation remains.
	ExpectNear(transform->GetLocalMatrix(), WithTranslation(Matrix4x4(), { 1.0f, 2.0f, 0.0f }));
}

// Positive pitch looks down: 90 degrees turns forward to (0, -1, 0). Roll leaves forward alone and
// lifts right to (0, 1, 0).
TEST_F(TransformTest, DirectionsFollowTheWorldEulerAngles)
{
	struct Case
	{
		Vector3f rotation;
		Vector3f forward;
		Vector3f right;
	};
	const std::array<Case, 6> cases = { {
		{ { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 1.0f }, { 1.0f, 0.0f, 0.0f } },
		{ { 0.0f, 90.0f, 0.0f }, { 1.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, -1.0f } },
		{ { 90.0f, 0.0f, 0.0f }, { 0.0f, -1.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } },
		{ { -90.0f, 0.0f, 0.0f }, { 0.0f, 1.0f, 0.0f }, { 1.0f, 0.0f, 0.0f } },
		{ { 0.0f, 0.0f, 90.0f }, { 0.0f, 0.0f, 1.0f }, { 0.0f, 1.0f, 0.0f } },
		{ { 0.0f, 180.0f, 0.0f }, { 0.0f, 0.0f, -1.0f }, { -1.0f, 0.0f, 0.0f } },
	} };
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "rotation " << testCase.rotation.x << ", " << testCase.rotation.y << ", " << testCase.rotation.z);
		Ptr<Transform> transform = Place({}, testCase.rotation);
		ExpectNear(transform->GetForward(), testCase.forward);
		ExpectNear(transform->GetBackward(), -testCase.forward);
		ExpectNear(transform->GetRight(), testCase.right);
		ExpectNear(transform->GetLeft(), -testCase.right);
	}
}

TEST_F(TransformTest, WorldValuesGoThroughTheParentChain)
{
	Ptr<Transform> parent = Place({ 5.0f, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f });
	Ptr<Transform> child = Place({ 0.0f, 0.0f, 10.0f }, { 0.0f, 90.0f, 0.0f }, parent);

	// The parent's yaw turns (0, 0, 10) into (10, 0, 0), then its position adds 5.
	ExpectNear(child->GetWorldPosition(), { 15.0f, 0.0f, 0.0f });
	ExpectNear(child->GetWorldRotation(), { 0.0f, 180.0f, 0.0f });
	ExpectNear(child->GetForward(), { 0.0f, 0.0f, -1.0f });
	const Matrix4x4 world = child->GetWorldMatrix();
	EXPECT_NEAR(world(4, 1), 15.0f, Tolerance);
	// The two yaws add to 180 degrees, whose cosine is -1.
	EXPECT_NEAR(world(3, 3), -1.0f, Tolerance);
	// The order matters: local on the left, parent on the right.
	ExpectNear(world, child->GetLocalMatrix() * parent->GetWorldMatrix());

	// World rotations are summed, not composed.
	Ptr<Transform> tilted = Place({}, { 30.0f, 0.0f, 10.0f }, child);
	// Adds (0, 180, 0) from the chain to the local (30, 0, 10).
	ExpectNear(tilted->GetWorldRotation(), { 30.0f, 180.0f, 10.0f });
}

TEST_F(TransformTest, InversesUndoTheirMatrices)
{
	Ptr<Transform> root = Place({ 1.0f, -2.0f, 3.0f }, { 10.0f, 20.0f, 30.0f });
	Ptr<Transform> middle = Place({ 0.5f, 4.0f, -1.0f }, { -45.0f, 60.0f, 5.0f }, root);
	Ptr<Transform> leaf = Place({ 7.0f, 0.0f, 2.0f }, { 80.0f, -120.0f, 15.0f }, middle);

	ExpectNear(leaf->GetLocalMatrix() * leaf->GetLocalMatrixInverse(), Matrix4x4());
	ExpectNear(leaf->GetWorldMatrix() * leaf->GetWorldMatrixInverse(), Matrix4x4());
	// For a root, the two inverses must agree, as there is no chain to go through.
	ExpectNear(root->GetWorldMatrixInverse(), root->GetLocalMatrixInverse());
}

TEST_F(TransformTest, WorldSettersRoundTripUnderAnyParentPose)
{
	struct Pose
	{
		Vector3f position;
		Vector3f rotation;
	};
	const std::array<Pose, 4> parents = { {
		{ { 5.0f, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f } },
		{ { 1.0f, 2.0f, 3.0f }, { 30.0f, 45.0f, 60.0f } },
		{ { -4.0f, 7.0f, 2.0f }, { 0.0f, 0.0f, 0.0f } },
		{ { 0.0f, -3.0f, 9.0f }, { -89.0f, 170.0f, -20.0f } },
	} };
	const Vector3f target(3.0f, -1.0f, 8.0f);
	const Vector3f delta(-2.0f, 0.5f, 1.0f);
	const Vector3f rotation(15.0f, -40.0f, 70.0f);
	for (const Pose& pose : parents)
	{
		SCOPED_TRACE(testing::Message() << "parent rotation " << pose.rotation.x << ", " << pose.rotation.y << ", " << pose.rotation.z);
		// With a grandparent, the parent's local and world poses differ, so a setter that looked
		// only at the parent's local pose would miss the target.
		Ptr<Transform> grandparent = Place({ 1.0f, 1.0f, 1.0f }, { 0.0f, 10.0f, 0.0f });
		Ptr<Transform> parent = Place(pose.position, pose.rotation, grandparent);
		Ptr<Transform> child = Place({ 9.0f, 9.0f, 9.0f }, { 1.0f, 2.0f, 3.0f }, parent);

		child->SetWorldPosition(target);
		ExpectNear(child->GetWorldPosition(), target);
		child->TranslateWorld(delta);
		ExpectNear(child->GetWorldPosition(), target + delta);

		child->SetWorldRotation(rotation);
		ExpectNear(child->GetWorldRotation(), rotation);
		// Local angles are a plain difference with no wrapping. Under the last pose the parent's
		// world yaw is 10 + 170 = 180, so a world yaw of -40 is stored as -220, not 140.
		ExpectNear(child->GetLocalRotation(), rotation - parent->GetWorldRotation());
		child->AddWorldRotation(delta);
		ExpectNear(child->GetWorldRotation(), rotation + delta);
	}

	// For a root, world setters amount to local ones, so the local values can be compared
	// directly.
	Ptr<Transform> root = Place({ 1.0f, 1.0f, 1.0f }, { 0.0f, 45.0f, 0.0f });
	root->SetWorldPosition(target);
	root->TranslateWorld(delta);
	ExpectNear(root->GetLocalPosition(), target + delta);
	root->SetWorldRotation(rotation);
	ExpectNear(root->GetLocalRotation(), rotation);
}

TEST_F(TransformTest, RotateTurnsInTheObjectsOwnFrameAndDerivesConsistentAngles)
{
	struct Case
	{
		Vector3f start;
		Vector3f delta;
	};
	const std::array<Case, 5> cases = { {
		{ { 0.0f, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f } },
		{ { 10.0f, 20.0f, 30.0f }, { 0.0f, 45.0f, 0.0f } },
		{ { -20.0f, 100.0f, 5.0f }, { 30.0f, 0.0f, 0.0f } },
		{ { 40.0f, -60.0f, -75.0f }, { 0.0f, 0.0f, -60.0f } },
		{ { 5.0f, 15.0f, 25.0f }, { 12.0f, -34.0f, 56.0f } },
	} };
	const Vector3f position(1.0f, 2.0f, 3.0f);
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "delta " << testCase.delta.x << ", " << testCase.delta.y << ", " << testCase.delta.z);
		Ptr<Transform> transform = Place(position, testCase.start);
		// A throwaway object at the origin supplies the pure rotation matrix for the delta.
		const Matrix4x4 turn = Place({}, testCase.delta)->GetLocalMatrix();
		// The turn multiplies from the left, so it acts in the object's own axes before the
		// existing rotation. The position must stay where it was.
		const Matrix4x4 expected = WithTranslation(turn * transform->GetLocalMatrix(), position);

		transform->Rotate(testCase.delta);
		ExpectNear(transform->GetLocalMatrix(), expected);
		ExpectNear(transform->GetLocalPosition(), position);

		// The derived angles rebuild the same matrix.
		transform->SetLocalRotation(transform->GetLocalRotation());
		// Matrices are compared rather than angles, since different Euler triples can describe the
		// same orientation.
		ExpectNear(transform->GetLocalMatrix(), expected);
	}

	Ptr<Transform> fromZero = Place({}, {});
	fromZero->Rotate({ 0.0f, 90.0f, 0.0f });
	ExpectNear(fromZero->GetLocalRotation(), { 0.0f, 90.0f, 0.0f }, 1e-3f);
}

TEST_F(TransformTest, RotateRoundTripsAndAZeroTurnChangesNothing)
{
	const Vector3f start(10.0f, 20.0f, 30.0f);
	// Each delta turns about one axis at most. Negating a delta on several axes would not undo it,
	// because the turns would need the reverse order too.
	const std::array<Vector3f, 4> deltas = { {
		{ 0.0f, 0.0f, 0.0f }, { 0.0f, 45.0f, 0.0f }, { 30.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, -60.0f },
	} };
	for (const Vector3f& delta : deltas)
	{
		SCOPED_TRACE(testing::Message() << "delta " << delta.x << ", " << delta.y << ", " << delta.z);
		Ptr<Transform> transform = Place({ 4.0f, 5.0f, 6.0f }, start);
		transform->Rotate(delta);
		transform->Rotate(-delta);
		// Angles recovered from a matrix get a wider tolerance than the matrix elements.
		ExpectNear(transform->GetLocalRotation(), start, 1e-3f);
		ExpectNear(transform->GetLocalPosition(), { 4.0f, 5.0f, 6.0f });
	}
}

// At a pitch of 90 or -90 degrees, roll and yaw turn about the same line, so only their
// combination is defined. The roll becomes 0 and the yaw takes it over: from yaw 20, a pitch of 90
// with roll 30 gives yaw 20 - 30 = -10. At pitch -90 the sign flips, so roll 30 becomes yaw +30.
TEST_F(TransformTest, RotateIntoGimbalLockPutsTheWholeTurnIntoTheYaw)
{
	struct Case
	{
		Vector3f start;
		Vector3f delta;
		Vector3f expected;
	};
	const std::array<Case, 4> cases = { {
		{ { 0.0f, 0.0f, 0.0f }, { 90.0f, 0.0f, 0.0f }, { 90.0f, 0.0f, 0.0f } },
		{ { 0.0f, 0.0f, 0.0f }, { 90.0f, 0.0f, 30.0f }, { 90.0f, -30.0f, 0.0f } },
		{ { 0.0f, 20.0f, 0.0f }, { 90.0f, 0.0f, 30.0f }, { 90.0f, -10.0f, 0.0f } },
		{ { 0.0f, 0.0f, 0.0f }, { -90.0f, 0.0f, 30.0f }, { -90.0f, 30.0f, 0.0f } },
	} };
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "delta " << testCase.delta.x << ", " << testCase.delta.y << ", " << testCase.delta.z);
		Ptr<Transform> transform = Place({}, testCase.start);
		transform->Rotate(testCase.delta);
		const Matrix4x4 turned = transform->GetLocalMatrix();
		ExpectNear(transform->GetLocalRotation(), testCase.expected, 1e-2f);

		// Writing the derived angles back shows that dropping the roll lost nothing of the
		// orientation.
		transform->SetLocalRotation(transform->GetLocalRotation());
		ExpectNear(transform->GetLocalMatrix(), turned);
	}
}

TEST_F(TransformTest, SetParentKeepsLocalValuesAndMaintainsTheChildLists)
{
	Ptr<Transform> first = Place({ 5.0f, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f });
	Ptr<Transform> second = Place({ 0.0f, 1.0f, 0.0f }, {});
	Ptr<Transform> a = Place({ 0.0f, 0.0f, 10.0f }, {});
	Ptr<Transform> b = Place({}, {});
	Ptr<Transform> c = Place({}, {});
	a->GetGameObject()->SetName("A");
	b->GetGameObject()->SetName("B");
	c->GetGameObject()->SetName("C");

	a->SetParent(first);
	b->SetParent(first);
	c->SetParent(first);
	// Gaining a parent leaves the local position alone, so the object moves in the world from (0,
	// 0, 10) to (15, 0, 0).
	ExpectNear(a->GetLocalPosition(), { 0.0f, 0.0f, 10.0f });
	ExpectNear(a->GetWorldPosition(), { 15.0f, 0.0f, 0.0f });
	EXPECT_EQ(a->GetParent().Raw(), first.Raw());
	ASSERT_EQ(first->GetChildCount(), 3);

	a->SetParent(second);
	// The new parent has no rotation, so its (0, 1, 0) is simply added.
	ExpectNear(a->GetWorldPosition(), { 0.0f, 1.0f, 10.0f });
	ASSERT_EQ(first->GetChildCount(), 2);
	// Removing the first child closes the gap and keeps the others in order.
	EXPECT_EQ(first->GetChild(0).Raw(), b.Raw());
	EXPECT_EQ(first->GetChild(1).Raw(), c.Raw());
	EXPECT_EQ(second->GetChild(0).Raw(), a.Raw());

	// An empty handle turns the transform back into a root and takes it off the parent's list.
	b->SetParent(Ptr<Transform>());
	EXPECT_TRUE(b->GetParent().Expired());
	EXPECT_EQ(first->GetChildCount(), 1);
	// A transform may not be its own parent. The expected text is the asserted condition, and the
	// earlier parent must still be in place afterwards.
	EXPECT_ASSERTION(c->SetParent(c), "this != aTransform.Raw()");
	EXPECT_EQ(c->GetParent().Raw(), first.Raw());
}

TEST_F(TransformTest, FindChildSearchesDirectChildrenByExactName)
{
	Ptr<Transform> root = Place({}, {});
	Ptr<Transform> hand = Place({}, {}, root);
	Ptr<Transform> secondHand = Place({}, {}, root);
	Ptr<Transform> finger = Place({}, {}, hand);
	hand->GetGameObject()->SetName("Hand");
	secondHand->GetGameObject()->SetName("Hand");
	finger->GetGameObject()->SetName("Finger");

	// Two children share this name; the one attached first is returned.
	EXPECT_EQ(root->FindChild("Hand").Raw(), hand.Raw());
	// A grandchild is not found from the root, nor does the prefix below match.
	EXPECT_TRUE(root->FindChild("Finger").Expired());
	EXPECT_TRUE(root->FindChild("Han").Expired());
	EXPECT_EQ(hand->FindChild("Finger").Raw(), finger.Raw());
}

TEST_F(TransformTest, CopyTakesEveryValue)
{
	Ptr<Transform> parent = Place({ 5.0f, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f });
	Ptr<Transform> original = Place({ 0.0f, 0.0f, 10.0f }, { 1.0f, 2.0f, 3.0f }, parent);
	original->SetDetachChildrenOnDestroy(true);

	// Built directly on the stack, not by the object manager. The copy refers to the same parent
	// and game object as the original, so its world position runs through that parent: 5 + 10 = 15
	// on x.
	Transform copy(*original.Raw());
	ExpectNear(copy.GetLocalPosition(), original->GetLocalPosition());
	ExpectNear(copy.GetLocalRotation(), original->GetLocalRotation());
	ExpectNear(copy.GetWorldPosition(), { 15.0f, 0.0f, 0.0f });
	EXPECT_EQ(copy.GetParent().Raw(), parent.Raw());
	EXPECT_EQ(copy.GetGameObject().Raw(), original->GetGameObject().Raw());
}
