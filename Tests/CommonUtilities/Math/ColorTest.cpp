/*
 * Checks how colours are built, combined and converted, with tables of named cases compared
 * through ColorsNear. Components are expected to pass through unclamped, and alpha takes part in
 * the arithmetic like the other three.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Math/Color.h"
#include "MathTestHelpers.h"

#include <string>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

TEST(Color, ConstructorsFillAllFourComponents)
{
	struct Case
	{
		std::string myName;
		Color myColor;
		Color myExpected;
	};
	// Integer arguments are divided by 255, so 128 becomes 0.50196 and 510 becomes 2. Braces
	// select the initializer-list constructor, where components without an element stay at 1. The
	// empty list is spelled out because Color{} would call the default constructor instead.
	const Case cases[] = {
		{ "default is opaque white", Color(), Color(1.0f, 1.0f, 1.0f, 1.0f) },
		{ "four floats", Color(0.1f, 0.2f, 0.3f, 0.4f), Color(0.1f, 0.2f, 0.3f, 0.4f) },
		{ "three floats are opaque", Color(0.1f, 0.2f, 0.3f), Color(0.1f, 0.2f, 0.3f, 1.0f) },
		{ "vector is opaque", Color(Vector3f(0.5f, 0.6f, 0.7f)), Color(0.5f, 0.6f, 0.7f, 1.0f) },
		{ "ints on 0..255", Color(255, 128, 0, 255), Color(1.0f, 0.50196f, 0.0f, 1.0f) },
		{ "ints are not clamped", Color(510, -255, 51, 0), Color(2.0f, -1.0f, 0.2f, 0.0f) },
		{ "list of three is opaque", Color{ 0.5f, 0.25f, 1.0f }, Color(0.5f, 0.25f, 1.0f, 1.0f) },
		{ "list of four", Color{ 0.5f, 0.25f, 1.0f, 0.5f }, Color(0.5f, 0.25f, 1.0f, 0.5f) },
		{ "list of five ignores the fifth", Color{ 0.1f, 0.2f, 0.3f, 0.4f, 0.5f }, Color(0.1f, 0.2f, 0.3f, 0.4f) },
		{ "list of two keeps white for the rest", Color{ 0.1f, 0.2f }, Color(0.1f, 0.2f, 1.0f, 1.0f) },
		{ "list of one keeps white for the rest", Color{ 0.1f }, Color(0.1f, 1.0f, 1.0f, 1.0f) },
		{ "empty list is white", Color(std::initializer_list<float>{}), Color(1.0f, 1.0f, 1.0f, 1.0f) },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_TRUE(ColorsNear(testCase.myColor, testCase.myExpected)) << testCase.myName;
	}
}

TEST(Color, OperatorsWorkOnAllFourComponentsWithoutClamping)
{
	const Color left(0.2f, 0.4f, 0.6f, 0.8f);
	const Color right(0.5f, 1.0f, 0.25f, 0.5f);
	struct Case
	{
		std::string myName;
		Color myResult;
		Color myExpected;
	};
	// Alpha follows the same rule as the colour channels: the sum gives 0.8 + 0.5 = 1.3, and
	// scaling by 2 gives 1.6.
	const Case cases[] = {
		{ "sum", left + right, Color(0.7f, 1.4f, 0.85f, 1.3f) },
		{ "difference", left - right, Color(-0.3f, -0.6f, 0.35f, 0.3f) },
		{ "product", left * right, Color(0.1f, 0.4f, 0.15f, 0.4f) },
		{ "scaled", left * 0.5f, Color(0.1f, 0.2f, 0.3f, 0.4f) },
		{ "scaled up", left * 2.0f, Color(0.4f, 0.8f, 1.2f, 1.6f) },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_TRUE(ColorsNear(testCase.myResult, testCase.myExpected)) << testCase.myName;
	}
}

TEST(Color, AssignmentCopiesAndToVector3DropsAlpha)
{
	// Starts as opaque white, which differs from the assigned colour in all four components, so a
	// component left uncopied would show.
	Color color;
	color = Color(0.1f, 0.2f, 0.3f, 0.4f);
	EXPECT_TRUE(ColorsNear(color, Color(0.1f, 0.2f, 0.3f, 0.4f)));
	EXPECT_EQ(color.ToVector3(), Vector3f(0.1f, 0.2f, 0.3f));
}
