/*
 * Covers linear interpolation for floats, vectors and colours, and the SmoothStep easing curve.
 * Lerp extrapolates when t leaves 0..1, while SmoothStep clamps, so the two cannot be swapped
 * without changing results at the ends.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Lerp.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "MathTestHelpers.h"

#include <functional>
#include <utility>

using namespace CommonUtilities;

TEST(Lerp, FloatIsNotClamped)
{
	struct Case
	{
		float myStart;
		float myEnd;
		float myT;
		float myExpected;
	};
	// The result is start + (end - start) * t, so 1.5 gives 2 + 2 * 1.5 = 5 and -1 gives 2 - 2 =
	// 0.
	const Case cases[] = {
		{ 2.0f, 4.0f, 0.0f, 2.0f },
		{ 2.0f, 4.0f, 0.25f, 2.5f },
		{ 2.0f, 4.0f, 1.0f, 4.0f },
		{ 2.0f, 4.0f, 1.5f, 5.0f },
		{ 2.0f, 4.0f, -1.0f, 0.0f },
		{ 4.0f, -4.0f, 0.5f, 0.0f },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_FLOAT_EQ(Lerp(testCase.myStart, testCase.myEnd, testCase.myT), testCase.myExpected)
			<< testCase.myStart << " to " << testCase.myEnd << " at " << testCase.myT;
	}
}

TEST(Lerp, VectorsAndColorsInterpolateEveryComponent)
{
	EXPECT_EQ(Lerp(Vector2f(0.0f, 10.0f), Vector2f(4.0f, -10.0f), 0.25f), Vector2f(1.0f, 5.0f));
	EXPECT_EQ(Lerp(Vector3f(0.0f, 10.0f, 2.0f), Vector3f(4.0f, -10.0f, 2.0f), 1.5f), Vector3f(6.0f, -20.0f, 2.0f));
	EXPECT_TRUE(ColorsNear(Lerp(Color(0.0f, 0.0f, 0.0f, 0.0f), Color(1.0f, 0.5f, 0.25f, 1.0f), 0.5f),
		Color(0.5f, 0.25f, 0.125f, 0.5f)));
}

namespace
{
	// The signature that a Lerp instance must be callable through, with all arguments taken by
	// const reference.
	template<typename T>
	using Interpolation = std::function<const T(const T&, const T&, const float&)>;
}

TEST(Lerp, FitsTheInterpolationFunctionSignatureOfEachType)
{
	// Much of this check happens at compile time: a changed parameter list that no longer accepts
	// these arguments, or a second template parameter that cannot be deduced, stops the build
	// here.
	const Interpolation<float> floats = &Lerp<float>;
	const Interpolation<Vector2f> vectors2 = &Lerp<Vector2f>;
	const Interpolation<Vector3f> vectors3 = &Lerp<Vector3f>;
	const Interpolation<Color> colors = &Lerp<Color>;

	EXPECT_FLOAT_EQ(floats(1.0f, 3.0f, 0.5f), 2.0f);
	EXPECT_EQ(vectors2(Vector2f(), Vector2f(2.0f, 2.0f), 0.5f), Vector2f(1.0f, 1.0f));
	EXPECT_EQ(vectors3(Vector3f(), Vector3f(2.0f, 2.0f, 2.0f), 0.5f), Vector3f(1.0f, 1.0f, 1.0f));
	EXPECT_TRUE(ColorsNear(colors(Color(0.0f, 0.0f, 0.0f, 0.0f), Color(), 0.5f), Color(0.5f, 0.5f, 0.5f, 0.5f)));
}

TEST(SmoothStep, EasesBothEndsAndClamps)
{
	// Inside the range the curve is 3t² - 2t³; at 0.75 that is 1.6875 - 0.84375 = 0.84375.
	const std::pair<float, float> cases[] = { { -1.0f, 0.0f }, { 0.0f, 0.0f }, { 0.25f, 0.15625f }, { 0.5f, 0.5f },
		{ 0.75f, 0.84375f }, { 1.0f, 1.0f }, { 2.0f, 1.0f } };
	for (const auto& [t, expected] : cases)
	{
		EXPECT_FLOAT_EQ(SmoothStep(t), expected) << "at " << t;
	}
}
