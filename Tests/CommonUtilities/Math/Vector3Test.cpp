/*
 * Checks the three-component vector's arithmetic, products and normalization against hand-worked
 * values. Sums, products and cross products use inputs with exact float results and are compared
 * with ==, while normalized vectors go through VectorsNear because sevenths have no exact binary
 * form.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Math/Vector3.h"
#include "MathTestHelpers.h"

#include <functional>
#include <string>

using CommonUtilities::Vector3f;

TEST(Vector3, DefaultIsZero)
{
	EXPECT_EQ(Vector3f(), Vector3f(0.0f, 0.0f, 0.0f));
}

TEST(Vector3, ArithmeticIsComponentWise)
{
	const Vector3f a(1.0f, -2.0f, 0.5f);
	const Vector3f b(3.0f, 5.0f, -1.5f);
	struct Case
	{
		std::string myName;
		std::function<Vector3f()> myOperation;
		Vector3f myExpected;
	};
	// The compound assignments work on a copy, because a and b are const and are shared by the
	// other cases through reference captures.
	const Case cases[] = {
		{ "a + b", [&] { return a + b; }, { 4.0f, 3.0f, -1.0f } },
		{ "a - b", [&] { return a - b; }, { -2.0f, -7.0f, 2.0f } },
		{ "a * 2", [&] { return a * 2.0f; }, { 2.0f, -4.0f, 1.0f } },
		{ "2 * a", [&] { return 2.0f * a; }, { 2.0f, -4.0f, 1.0f } },
		{ "b / 2", [&] { return b / 2.0f; }, { 1.5f, 2.5f, -0.75f } },
		{ "-a", [&] { return -a; }, { -1.0f, 2.0f, -0.5f } },
		{ "a += b", [&] { Vector3f v = a; v += b; return v; }, { 4.0f, 3.0f, -1.0f } },
		{ "a -= b", [&] { Vector3f v = a; v -= b; return v; }, { -2.0f, -7.0f, 2.0f } },
		{ "a *= 3", [&] { Vector3f v = a; v *= 3.0f; return v; }, { 3.0f, -6.0f, 1.5f } },
		{ "b /= 4", [&] { Vector3f v = b; v /= 4.0f; return v; }, { 0.75f, 1.25f, -0.375f } },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(testCase.myOperation(), testCase.myExpected) << testCase.myName;
	}
	EXPECT_TRUE(a == Vector3f(1.0f, -2.0f, 0.5f));
	// Only z differs, so a comparison that looked at just x and y would fail here.
	EXPECT_TRUE(a != Vector3f(1.0f, -2.0f, 0.25f));
}

TEST(Vector3, LengthDotAndCross)
{
	// The squares add up to 4 + 9 + 36 = 49, which makes the length a whole number.
	const Vector3f v(2.0f, -3.0f, 6.0f);
	EXPECT_FLOAT_EQ(v.LengthSqr(), 49.0f);
	EXPECT_FLOAT_EQ(v.Length(), 7.0f);
	EXPECT_FLOAT_EQ(v.Dot(Vector3f(1.0f, 2.0f, 3.0f)), 14.0f);

	struct Case
	{
		Vector3f myLeft;
		Vector3f myRight;
		Vector3f myExpected;
	};
	// The unit axes fix the sign convention: x cross y is z, and swapping the operands negates it.
	// For (1, 2, 3) and (4, 5, 6) the x component is 2 * 6 - 3 * 5 = -3. Parallel vectors give
	// zero.
	const Case cases[] = {
		{ { 1, 0, 0 }, { 0, 1, 0 }, { 0, 0, 1 } },
		{ { 0, 1, 0 }, { 0, 0, 1 }, { 1, 0, 0 } },
		{ { 0, 0, 1 }, { 1, 0, 0 }, { 0, 1, 0 } },
		{ { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, -1 } },
		{ { 1, 2, 3 }, { 4, 5, 6 }, { -3, 6, -3 } },
		{ { 1, 2, 3 }, { 2, 4, 6 }, { 0, 0, 0 } },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(testCase.myLeft.Cross(testCase.myRight), testCase.myExpected)
			<< testing::PrintToString(testCase.myLeft) << " x " << testing::PrintToString(testCase.myRight);
	}
}

TEST(Vector3, NormalizingScalesToUnitLengthAndKeepsZeroAtZero)
{
	struct Case
	{
		Vector3f myInput;
		Vector3f myExpected;
	};
	const Case cases[] = {
		{ { 2.0f, -3.0f, 6.0f }, { 2.0f / 7.0f, -3.0f / 7.0f, 6.0f / 7.0f } },
		{ { 0.0f, 0.0f, -5.0f }, { 0.0f, 0.0f, -1.0f } },
		{ { 0.0f, 0.0f, 0.0f }, { 0.0f, 0.0f, 0.0f } },
	};
	for (const Case& testCase : cases)
	{
		const Vector3f normalized = testCase.myInput.GetNormalized();
		EXPECT_TRUE(VectorsNear(normalized, testCase.myExpected, 1e-6f));

		Vector3f inPlace = testCase.myInput;
		inPlace.Normalize();
		// The in-place and copying forms must agree exactly, without a tolerance.
		EXPECT_EQ(inPlace, normalized);
	}
}
