/*
 * Checks the conversions between Euler angles in radians, quaternions and rotation matrices.
 * Per-axis matrices built here are the reference for the path from angles through a quaternion to
 * a matrix. The way back is checked by turning known unit quaternions into matrices and recovering
 * them. All matrices are for row vectors, so the left factor of a product is applied first.
 */
#include <gtest/gtest.h>

#include "Engine/brin/math/Quaternion.h"
#include "MatrixExpectations.h"

#include <cmath>
#include <vector>

using CommonUtilities::Vector3f;
using Vesk::Quaternion;

namespace
{
	void ExpectQuaternionNear(const Quaternion& anActual, const Quaternion& anExpected, float aTolerance)
	{
		EXPECT_NEAR(anActual.w, anExpected.w, aTolerance);
		EXPECT_NEAR(anActual.x, anExpected.x, aTolerance);
		EXPECT_NEAR(anActual.y, anExpected.y, aTolerance);
		EXPECT_NEAR(anActual.z, anExpected.z, aTolerance);
	}

	// Takes the upper three elements of a row counted from 1, the form in which MatrixToQuaternion
	// receives the rotation.
	Vector3f Row(const Vesk::Matrix4x4& aMatrix, int aRow)
	{
		return { aMatrix(aRow, 1), aMatrix(aRow, 2), aMatrix(aRow, 3) };
	}

	// Elementary rotations for row vectors.
	Vesk::Matrix4x4 RotationX(float a)
	{
		return { 1, 0, 0, 0, 0, std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, 0, 1 };
	}

	// The minus sign sits in row 1 here, unlike in the X and Z matrices, because a positive angle
	// turns Z towards X.
	Vesk::Matrix4x4 RotationY(float a)
	{
		return { std::cos(a), 0, -std::sin(a), 0, 0, 1, 0, 0, std::sin(a), 0, std::cos(a), 0, 0, 0, 0, 1 };
	}

	Vesk::Matrix4x4 RotationZ(float a)
	{
		return { std::cos(a), std::sin(a), 0, 0, -std::sin(a), std::cos(a), 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };
	}

	constexpr float ourHalfSqrt2 = 0.70710678f;
	constexpr float ourPi = 3.14159265f;
}

TEST(Quaternion, DefaultIsTheIdentityInTheOrderWXYZ)
{
	const Quaternion identity;
	EXPECT_EQ(identity, (Quaternion{ 1.0f, 0.0f, 0.0f, 0.0f }));
	EXPECT_EQ(Vesk::EulerToQuaternion({ 0.0f, 0.0f, 0.0f }), identity);
	EXPECT_EQ(Vesk::QuaternionToMatrix(identity), Vesk::Matrix4x4());
}

TEST(Quaternion, EulerAnglesInRadiansGiveHalfAngleQuaternionsPerAxis)
{
	// Half of a quarter turn is 45 degrees, whose cosine and sine are both 0.7071; the cosine
	// lands in w and the sine in the component of the turned axis.
	const float quarter = ourPi * 0.5f;
	ExpectQuaternionNear(Vesk::EulerToQuaternion({ quarter, 0.0f, 0.0f }), { ourHalfSqrt2, ourHalfSqrt2, 0.0f, 0.0f }, 1e-6f);
	ExpectQuaternionNear(Vesk::EulerToQuaternion({ 0.0f, quarter, 0.0f }), { ourHalfSqrt2, 0.0f, ourHalfSqrt2, 0.0f }, 1e-6f);
	ExpectQuaternionNear(Vesk::EulerToQuaternion({ 0.0f, 0.0f, quarter }), { ourHalfSqrt2, 0.0f, 0.0f, ourHalfSqrt2 }, 1e-6f);
}

TEST(Quaternion, MatrixOfEulerAnglesAppliesXThenYThenZ)
{
	// The single-axis rows pin down the sign of each axis; only the last two rows can reveal a
	// wrong order of the factors.
	const std::vector<Vector3f> anglesTable = {
		{ 0.6f, 0.0f, 0.0f }, { 0.0f, -1.1f, 0.0f }, { 0.0f, 0.0f, 2.5f },
		{ 0.3f, 0.7f, -0.4f }, { -2.0f, 1.2f, 3.0f },
	};
	for (const Vector3f& angles : anglesTable)
	{
		SCOPED_TRACE(testing::Message() << "angles " << angles.x << ", " << angles.y << ", " << angles.z);
		const Vesk::Matrix4x4 matrix = Vesk::QuaternionToMatrix(Vesk::EulerToQuaternion(angles));
		ExpectMatrixNear(matrix, RotationX(angles.x) * RotationY(angles.y) * RotationZ(angles.z), 1e-5f);
	}
}

TEST(Quaternion, MatrixToQuaternionRecoversTheRotationWhicheverDiagonalTermIsLargest)
{
	// Half turns about each axis drive each of the four branches; the rest are general rotations.
	const std::vector<std::pair<Quaternion, const char*>> rotations = {
		{ { 1.0f, 0.0f, 0.0f, 0.0f }, "identity" },
		{ { 0.0f, 1.0f, 0.0f, 0.0f }, "half turn about X" },
		{ { 0.0f, 0.0f, 1.0f, 0.0f }, "half turn about Y" },
		{ { 0.0f, 0.0f, 0.0f, 1.0f }, "half turn about Z" },
		{ { 0.1f, 0.9f, 0.3f, -0.2f }, "mostly X" },
		{ { 0.2f, -0.3f, 0.85f, 0.1f }, "mostly Y" },
		{ { -0.05f, 0.2f, 0.3f, 0.9f }, "mostly Z" },
		{ { 0.8f, 0.3f, -0.4f, 0.2f }, "mostly W" },
	};
	for (const auto& [raw, name] : rotations)
	{
		SCOPED_TRACE(name);
		// The table values are not unit length; "mostly X" has a squared length of 0.95, for
		// example. They are normalised so that they can be compared with the recovered rotation.
		const float length = std::sqrt(raw.w * raw.w + raw.x * raw.x + raw.y * raw.y + raw.z * raw.z);
		Quaternion expected{ raw.w / length, raw.x / length, raw.y / length, raw.z / length };
		const Vesk::Matrix4x4 matrix = Vesk::QuaternionToMatrix(expected);

		const Quaternion recovered = Vesk::MatrixToQuaternion(Row(matrix, 1), Row(matrix, 2), Row(matrix, 3));
		// A quaternion and its negation describe the same rotation, so either may come back. A
		// negative dot product means the opposite sign was returned, and the expectation is
		// flipped to match.
		const float sameSign = recovered.w * expected.w + recovered.x * expected.x + recovered.y * expected.y
			+ recovered.z * expected.z;
		if (sameSign < 0.0f)
		{
			expected = { -expected.w, -expected.x, -expected.y, -expected.z };
		}
		ExpectQuaternionNear(recovered, expected, 1e-5f);
	}
}
