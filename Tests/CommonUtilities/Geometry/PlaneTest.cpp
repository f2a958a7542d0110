/*
 * Checks that a plane keeps the point it is given, scales its normal to length 1 and asserts on a
 * zero normal.
 */
#include <gtest/gtest.h>

#include "../Math/MathTestHelpers.h"
#include "AssertionCatcher.h"
#include "CommonUtilities/Geometry/Plane.h"

using CommonUtilities::Plane;
using CommonUtilities::Vector3f;

TEST(Plane, KeepsThePointAndAUnitNormal)
{
	struct Case
	{
		Vector3f myNormal;
		Vector3f myExpected;
	};
	// The normal 3, 4, 0 has length 5 and becomes 0.6, 0.8, 0. The last one is short but not zero,
	// so it must be scaled, not refused.
	const Case cases[] = {
		{ { 0.0f, 1.0f, 0.0f }, { 0.0f, 1.0f, 0.0f } },
		{ { 0.0f, 0.0f, -8.0f }, { 0.0f, 0.0f, -1.0f } },
		{ { 3.0f, 4.0f, 0.0f }, { 0.6f, 0.8f, 0.0f } },
		{ { 1e-3f, 1e-3f, 1e-3f }, { 0.57735f, 0.57735f, 0.57735f } },
	};
	for (const Case& testCase : cases)
	{
		const Plane plane(Vector3f(1.0f, 2.0f, 3.0f), testCase.myNormal);
		EXPECT_EQ(plane.GetPoint(), Vector3f(1.0f, 2.0f, 3.0f));
		EXPECT_TRUE(VectorsNear(plane.GetNormal(), testCase.myExpected)) << testing::PrintToString(testCase.myNormal);
	}
}

TEST(Plane, ZeroNormalIsAProgrammingError)
{
	EXPECT_ASSERTION(Plane(Vector3f(1.0f, 2.0f, 3.0f), Vector3f()), "myNormal.Length() != 0");
}
