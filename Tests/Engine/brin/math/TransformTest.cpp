/*
 * Checks how a pose of position, rotation in degrees and scale becomes a matrix and how
 * DecomposeMatrix splits it again into its three output arguments. Building uses 0.01745 radians
 * per degree and decomposing uses 57.295776 degrees per radian, so a round trip returns slightly
 * smaller angles and the expectations are scaled to match. The later tests cover input where the
 * angles are not unique or a row has no length, and there the result must still be finite and
 * consistent.
 */
#include <gtest/gtest.h>

#include "Engine/brin/math/MatrixFunctions.h"
#include "Engine/brin/math/Quaternion.h"
#include "Engine/brin/math/Transform.h"
#include "Engine/brin/math/Vector4.h"
#include "MatrixExpectations.h"

#include <algorithm>
#include <cmath>
#include <vector>

using CommonUtilities::Vector3f;
using Vesk::Matrix4x4;
using Vesk::Transform;

namespace
{
	// An engine rotation of d degrees decomposes to d * 0.01745 * 57.295776, a little under d.
	constexpr float ourRoundTripFactor = 0.01745f * 57.295776f;

	void ExpectVectorNear(const Vector3f& anActual, const Vector3f& anExpected, float aTolerance)
	{
		EXPECT_NEAR(anActual.x, anExpected.x, aTolerance);
		EXPECT_NEAR(anActual.y, anExpected.y, aTolerance);
		EXPECT_NEAR(anActual.z, anExpected.z, aTolerance);
	}

	void ExpectFinite(const Vector3f& aVector)
	{
		EXPECT_TRUE(std::isfinite(aVector.x) && std::isfinite(aVector.y) && std::isfinite(aVector.z))
			<< aVector.x << ", " << aVector.y << ", " << aVector.z;
	}
}

TEST(Transform, DefaultIsTheOriginUnrotatedAtUnitScale)
{
	const Transform transform;
	EXPECT_EQ(transform.GetPosition(), Vector3f(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(transform.GetRotation(), Vector3f(0.0f, 0.0f, 0.0f));
	EXPECT_EQ(transform.GetScale(), Vector3f(1.0f, 1.0f, 1.0f));
	EXPECT_EQ(transform.GetMatrix(), Matrix4x4());
}

TEST(Transform, SettersReplaceOnlyTheirOwnMember)
{
	// No member starts at its default, so a setter that resets a neighbour is noticed.
	Transform transform({ 1.0f, 2.0f, 3.0f }, { 10.0f, 20.0f, 30.0f }, { 2.0f, 2.0f, 2.0f });

	transform.SetPosition({ -4.0f, 5.0f, 6.0f });
	EXPECT_EQ(transform.GetPosition(), Vector3f(-4.0f, 5.0f, 6.0f));
	EXPECT_EQ(transform.GetRotation(), Vector3f(10.0f, 20.0f, 30.0f));

	transform.SetRotation({ 0.0f, 90.0f, 0.0f });
	EXPECT_EQ(transform.GetRotation(), Vector3f(0.0f, 90.0f, 0.0f));
	EXPECT_EQ(transform.GetPosition(), Vector3f(-4.0f, 5.0f, 6.0f));
	EXPECT_EQ(transform.GetScale(), Vector3f(2.0f, 2.0f, 2.0f));
}

TEST(Transform, MatrixScalesThenRotatesThenTranslates)
{
	// Scaling takes (1, 1, 1) to (2, 3, 4), the quarter turn about Z to about (-3, 2, 4) and the
	// translation to (2, 8, 11). Another order gives a different point.
	const Transform transform({ 5.0f, 6.0f, 7.0f }, { 0.0f, 0.0f, 90.0f }, { 2.0f, 3.0f, 4.0f });

	const Vesk::Vector4 point = Vesk::Vector4{ 1.0f, 1.0f, 1.0f, 1.0f } * transform.GetMatrix();
	// The turn falls about 0.0003 radians short, which moves x and y by up to 0.0009; z is not
	// touched by it and gets a tighter tolerance.
	EXPECT_NEAR(point.x, 5.0f - 3.0f, 2e-3f);
	EXPECT_NEAR(point.y, 6.0f + 2.0f, 2e-3f);
	EXPECT_NEAR(point.z, 7.0f + 4.0f, 1e-5f);
	EXPECT_FLOAT_EQ(point.w, 1.0f);

	// Passing true leaves the scale out, so the result is the bare rotation with the position in
	// row 4.
	const Matrix4x4 unscaled = transform.GetMatrix(true);
	Matrix4x4 expectedUnscaled = Vesk::MakeRotationMatrix({ 0.0f, 0.0f, 90.0f });
	expectedUnscaled(4, 1) = 5.0f;
	expectedUnscaled(4, 2) = 6.0f;
	expectedUnscaled(4, 3) = 7.0f;
	EXPECT_EQ(unscaled, expectedUnscaled);
}

TEST(MakeRotationMatrix, UsesTheEngineDegreeFactorSoAQuarterTurnFallsSlightlyShort)
{
	const Matrix4x4 yaw = Vesk::MakeRotationMatrix({ 0.0f, 90.0f, 0.0f });

	// An exact quarter turn about Y would have 0 here; 90 * 0.01745 radians leaves cos(1.5705).
	EXPECT_NEAR(yaw(1, 1), std::cos(1.5705f), 1e-6f);
	// The cosine is about 0.000296, whereas an exact quarter turn would give nearly 0 and fail
	// here.
	EXPECT_GT(yaw(1, 1), 2e-4f);
	EXPECT_NEAR(yaw(1, 3), -1.0f, 1e-6f);
	EXPECT_NEAR(yaw(3, 1), 1.0f, 1e-6f);
	EXPECT_FLOAT_EQ(yaw(2, 2), 1.0f);
	EXPECT_EQ(yaw(4, 4), 1.0f);
	EXPECT_EQ(yaw(4, 1), 0.0f);
	EXPECT_EQ(yaw(1, 4), 0.0f);
}

TEST(DecomposeMatrix, ReturnsThePoseThatBuiltTheMatrix)
{
	struct Pose
	{
		Vector3f position;
		Vector3f rotation;
		Vector3f scale;
	};
	// The Y angles stay within 85 degrees of zero and the others within 180, so the same angles
	// can be expected back and not another set for the same orientation.
	const std::vector<Pose> poses = {
		{ { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f } },
		{ { 1.0f, -2.0f, 3.5f }, { 30.0f, 0.0f, 0.0f }, { 1.0f, 1.0f, 1.0f } },
		{ { -120.0f, 0.25f, 9000.0f }, { 0.0f, 45.0f, 0.0f }, { 2.0f, 2.0f, 2.0f } },
		{ { 7.0f, 7.0f, 7.0f }, { 0.0f, 0.0f, -60.0f }, { 0.5f, 3.0f, 1.25f } },
		{ { 0.1f, 0.2f, 0.3f }, { 10.0f, 20.0f, 30.0f }, { 1.0f, 4.0f, 0.01f } },
		{ { -5.0f, 12.0f, -0.5f }, { -170.0f, 80.0f, 135.0f }, { 100.0f, 0.3f, 2.0f } },
		{ { 3.0f, 0.0f, -3.0f }, { 179.0f, -85.0f, -179.0f }, { 1.0f, 1.0f, 1.0f } },
	};
	for (const Pose& pose : poses)
	{
		SCOPED_TRACE(testing::Message() << "rotation " << pose.rotation.x << ", " << pose.rotation.y << ", "
			<< pose.rotation.z);
		Vector3f position;
		Vector3f rotation;
		Vector3f scale;
		Vesk::DecomposeMatrix(Transform(pose.position, pose.rotation, pose.scale).GetMatrix(), position, rotation, scale);

		// Position is compared exactly because rotation and scale do not touch row 4.
		EXPECT_EQ(position, pose.position);
		// The tolerance follows the largest scale, as float error grows with it: a scale of 100
		// allows 0.01.
		ExpectVectorNear(scale, pose.scale, 1e-4f * std::max({ pose.scale.x, pose.scale.y, pose.scale.z }));
		// Without the factor 179 degrees would be compared with about 178.966, which is outside
		// the tolerance.
		ExpectVectorNear(rotation, pose.rotation * ourRoundTripFactor, 0.02f);
	}
}

TEST(DecomposeMatrix, GimbalLockPutsTheTurnIntoXAndYAndLeavesZAtZero)
{
	// With Y at 90 degrees the X and Z turns share one axis, so only their combination can be
	// recovered and a zero Z is a convention.
	const Matrix4x4 matrix = Vesk::MakeRotationMatrix({ 0.0f, 90.0f, 30.0f });
	const Vector3f row1{ matrix(1, 1), matrix(1, 2), matrix(1, 3) };
	const Vector3f row2{ matrix(2, 1), matrix(2, 2), matrix(2, 3) };
	const Vector3f row3{ matrix(3, 1), matrix(3, 2), matrix(3, 3) };
	const Vesk::Quaternion quaternion = Vesk::MatrixToQuaternion(row1, row2, row3);
	// This is the sine of the Y angle, near 1 or -1 in gimbal lock. The test stops if it is not,
	// since the checks below would then mean nothing.
	const float s = -2.0f * (quaternion.x * quaternion.z - quaternion.w * quaternion.y);
	ASSERT_GT(std::fabs(s), 0.9999f);

	Vector3f position;
	Vector3f rotation;
	Vector3f scale;
	Vesk::DecomposeMatrix(matrix, position, rotation, scale);

	EXPECT_EQ(rotation.z, 0.0f);
	// With s at 1 the product is about 89.99998, which keeps the angle just under 90.
	EXPECT_FLOAT_EQ(rotation.y, s * 1.570796f * 57.295776f);
	EXPECT_LT(rotation.y, 90.0f);

	// The angles found still describe the same orientation.
	const Vector3f radians = rotation / 57.295776f;
	// The recovered Y is about 90 degrees while the matrix was built 0.0003 radians short of that,
	// so the tolerance has to be wider than this gap.
	ExpectMatrixNear(Vesk::QuaternionToMatrix(Vesk::EulerToQuaternion(radians)), matrix, 1e-3f);
}

TEST(DecomposeMatrix, ZeroScaleRowsGiveFiniteRotationsInsteadOfNaN)
{
	struct Case
	{
		Vector3f scale;
		Vector3f rotation;
	};
	// A zero scale leaves a row of length 0, and normalising it by division would give NaN. The
	// cases flatten all axes, each axis alone, and two together.
	const std::vector<Case> cases = {
		{ { 0.0f, 0.0f, 0.0f }, { 25.0f, -40.0f, 70.0f } },
		{ { 0.0f, 1.0f, 1.0f }, { 25.0f, -40.0f, 70.0f } },
		{ { 1.0f, 0.0f, 1.0f }, { 25.0f, -40.0f, 70.0f } },
		{ { 1.0f, 1.0f, 0.0f }, { 25.0f, -40.0f, 70.0f } },
		{ { 0.0f, 0.0f, 2.0f }, { 0.0f, 0.0f, 0.0f } },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << "scale " << testCase.scale.x << ", " << testCase.scale.y << ", "
			<< testCase.scale.z);
		Vector3f position;
		Vector3f rotation;
		Vector3f scale;
		Vesk::DecomposeMatrix(Transform({ 4.0f, 5.0f, 6.0f }, testCase.rotation, testCase.scale).GetMatrix(),
			position, rotation, scale);

		// The original angles are not expected back, since flattened rows no longer carry their
		// direction; scale and position must still be right.
		ExpectFinite(rotation);
		ExpectVectorNear(scale, testCase.scale, 1e-5f);
		EXPECT_EQ(position, Vector3f(4.0f, 5.0f, 6.0f));
	}
}

TEST(DecomposeMatrix, FullyCollapsedMatrixDecomposesToNoRotation)
{
	Vector3f position;
	Vector3f rotation;
	Vector3f scale;
	// No row keeps a direction, so the 25, -40 and 70 degrees are lost and zero is the expected
	// answer.
	Vesk::DecomposeMatrix(Transform({ 1.0f, 2.0f, 3.0f }, { 25.0f, -40.0f, 70.0f }, { 0.0f, 0.0f, 0.0f }).GetMatrix(),
		position, rotation, scale);

	EXPECT_FLOAT_EQ(rotation.x, 0.0f);
	EXPECT_FLOAT_EQ(rotation.y, 0.0f);
	EXPECT_FLOAT_EQ(rotation.z, 0.0f);
	EXPECT_EQ(scale, Vector3f(0.0f, 0.0f, 0.0f));
}

TEST(DecomposeMatrix, FlattenedAxisKeepsARotationThatLeavesThatAxisInPlace)
{
	Vector3f position;
	Vector3f rotation;
	Vector3f scale;
	// Rows 1 and 2 still fix the turn about Z, and the missing third axis has to be completed as Z
	// itself. The expected angle is about 34.993; a plain 35 would miss the tolerance.
	Vesk::DecomposeMatrix(Transform({ 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 35.0f }, { 1.0f, 1.0f, 0.0f }).GetMatrix(),
		position, rotation, scale);

	ExpectVectorNear(rotation, Vector3f(0.0f, 0.0f, 35.0f * ourRoundTripFactor), 1e-3f);
}
