/*
 * Checks the two-component vector's operators, lengths, dot product and normalization against
 * values worked out by hand. The arithmetic inputs are chosen so that results are exact in binary,
 * which allows comparison with EXPECT_EQ.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Math/Vector2.h"
#include "MathTestHelpers.h"

#include <functional>
#include <string>

using CommonUtilities::Vector2f;

TEST(Vector2, DefaultIsZero)
{
	EXPECT_EQ(Vector2f(), Vector2f(0.0f, 0.0f));
}

TEST(Vector2, ArithmeticIsComponentWise)
{
	const Vector2f a(1.0f, -2.0f);
	const Vector2f b(3.0f, 5.0f);
	struct Case
	{
		std::string myName;
		// Holds the operation as a callable, so it runs inside the loop, where a failure is
		// reported with its name.
		std::function<Vector2f()> myOperation;
		Vector2f myExpected;
	};
	const Case cases[] = {
		{ "a + b", [&] { return a + b; }, { 4.0f, 3.0f } },
		{ "a - b", [&] { return a - b; }, { -2.0f, -7.0f } },
		{ "a * 2", [&] { return a * 2.0f; }, { 2.0f, -4.0f } },
		{ "2 * a", [&] { return 2.0f * a; }, { 2.0f, -4.0f } },
		{ "b / 2", [&] { return b / 2.0f; }, { 1.5f, 2.5f } },
		{ "-a", [&] { return -a; }, { -1.0f, 2.0f } },
		{ "a += b", [&] { Vector2f v = a; v += b; return v; }, { 4.0f, 3.0f } },
		{ "a -= b", [&] { Vector2f v = a; v -= b; return v; }, { -2.0f, -7.0f } },
		{ "a *= 3", [&] { Vector2f v = a; v *= 3.0f; return v; }, { 3.0f, -6.0f } },
		{ "b /= 4", [&] { Vector2f v = b; v /= 4.0f; return v; }, { 0.75f, 1.25f } },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(testCase.myOperation(), testCase.myExpected) << testCase.myName;
	}
	EXPECT_TRUE(a == Vector2f(1.0f, -2.0f));
	EXPECT_TRUE(a != b);
	// Checks != on equal vectors as well, since an operator that returned true for everything
	// would pass the line above.
	EXPECT_FALSE(a != Vector2f(1.0f, -2.0f));
}

TEST(Vector2, LengthAndDot)
{
	const Vector2f v(3.0f, -4.0f);
	EXPECT_FLOAT_EQ(v.LengthSqr(), 25.0f);
	EXPECT_FLOAT_EQ(v.Length(), 5.0f);
	EXPECT_FLOAT_EQ(v.Dot(Vector2f(2.0f, 1.0f)), 2.0f);
	EXPECT_FLOAT_EQ(Vector2f(1.0f, 0.0f).Dot(Vector2f(0.0f, 1.0f)), 0.0f);
}

TEST(Vector2, NormalizingScalesToUnitLengthAndKeepsZeroAtZero)
{
	struct Case
	{
		Vector2f myInput;
		Vector2f myExpected;
	};
	// The tiny input guards against treating short vectors as zero: its squared length, 1e-30, is
	// still representable in a float, so it must normalize to -1. Only a true zero stays zero,
	// where dividing by the length would give NaN.
	const Case cases[] = {
		{ { 3.0f, -4.0f }, { 0.6f, -0.8f } },
		{ { 0.0f, 7.0f }, { 0.0f, 1.0f } },
		{ { -1e-15f, 0.0f }, { -1.0f, 0.0f } },
		{ { 0.0f, 0.0f }, { 0.0f, 0.0f } },
	};
	for (const Case& testCase : cases)
	{
		const Vector2f normalized = testCase.myInput.GetNormalized();
		// Compared per component because VectorsNear takes three-component vectors.
		EXPECT_NEAR(normalized.x, testCase.myExpected.x, 1e-6f) << testing::PrintToString(testCase.myInput);
		EXPECT_NEAR(normalized.y, testCase.myExpected.y, 1e-6f) << testing::PrintToString(testCase.myInput);

		Vector2f inPlace = testCase.myInput;
		inPlace.Normalize();
		EXPECT_EQ(inPlace, normalized);
	}
}
