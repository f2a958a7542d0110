/*
 * Pins down how a gradient turns a position into a colour: which pair of nodes is blended, how
 * each mode weights them, and what happens at, between and beyond the nodes. The tests add nodes,
 * choose a mode, evaluate, and compare through ColorsNear, which tolerates small rounding errors.
 * Failure messages print the mode as its integer value next to the position.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Math/ColorGradient.h"
#include "MathTestHelpers.h"

#include <cmath>
#include <limits>

using namespace CommonUtilities;

namespace
{
	const Color BLACK(0.0f, 0.0f, 0.0f, 1.0f);
	const Color WHITE(1.0f, 1.0f, 1.0f, 1.0f);
	const Color RED(1.0f, 0.0f, 0.0f, 1.0f);
	// Alpha is 0 here, unlike the other constants, so a blend from or to BLUE also shows whether
	// alpha is interpolated.
	const Color BLUE(0.0f, 0.0f, 1.0f, 0.0f);

	ColorGradient BlackToWhite(BlendMode aMode)
	{
		ColorGradient gradient;
		gradient.AddNode(0.0f, BLACK);
		gradient.AddNode(1.0f, WHITE);
		gradient.SetBlendMode(aMode);
		return gradient;
	}

	Color Grey(float aLevel)
	{
		return Color(aLevel, aLevel, aLevel, 1.0f);
	}
}

TEST(ColorGradient, BlendsBetweenNeighbouringNodesByMode)
{
	struct Case
	{
		BlendMode myMode;
		float myT;
		Color myExpected;
	};
	// Smooth weights follow 3t² - 2t³: at 0.25 that is 0.1875 - 0.03125 = 0.15625. Step holds the
	// lower node's colour up to and including the upper node's position, so 1.0 still gives BLACK
	// and only a position past it gives WHITE.
	const Case cases[] = {
		{ BlendMode::Linear, 0.25f, Grey(0.25f) },
		{ BlendMode::Linear, 1.0f, WHITE },
		{ BlendMode::Smooth, 0.25f, Grey(0.15625f) },
		{ BlendMode::Smooth, 0.5f, Grey(0.5f) },
		{ BlendMode::Smooth, 0.75f, Grey(0.84375f) },
		{ BlendMode::Step, 0.5f, BLACK },
		{ BlendMode::Step, 1.0f, BLACK },
		{ BlendMode::Step, 1.0001f, WHITE },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_TRUE(ColorsNear(BlackToWhite(testCase.myMode).Evaluate(testCase.myT), testCase.myExpected))
			<< "mode " << static_cast<int>(testCase.myMode) << " at " << testCase.myT;
	}
}

TEST(ColorGradient, OutsideTheNodesTheEndColoursHoldInEveryMode)
{
	const float infinity = std::numeric_limits<float>::infinity();
	for (const BlendMode mode : { BlendMode::Step, BlendMode::Linear, BlendMode::Smooth })
	{
		const ColorGradient gradient = BlackToWhite(mode);
		for (const float t : { 0.0f, -3.0f, -infinity })
		{
			EXPECT_TRUE(ColorsNear(gradient.Evaluate(t), BLACK)) << static_cast<int>(mode) << " at " << t;
		}
		for (const float t : { 2.0f, infinity })
		{
			EXPECT_TRUE(ColorsNear(gradient.Evaluate(t), WHITE)) << static_cast<int>(mode) << " at " << t;
		}
	}
}

TEST(ColorGradient, IsLinearAfterConstructionAndBlendsAlphaWithoutClamping)
{
	ColorGradient gradient;
	gradient.AddNode(0.0f, Color(0.0f, 0.0f, 0.0f, 0.0f));
	// The span is two wide, so 1.5 must first be rescaled to 1.5 / 2 = 0.75; red is then 4 * 0.75
	// = 3. No mode is set, which makes the result depend on the default.
	gradient.AddNode(2.0f, Color(4.0f, -2.0f, 1.0f, 2.0f));
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(1.5f), Color(3.0f, -1.5f, 0.75f, 1.5f)));
}

TEST(ColorGradient, WithoutNodesGivesWhiteAndWithOneNodeItsColour)
{
	ColorGradient empty;
	ColorGradient single;
	single.AddNode(0.5f, RED);
	for (const BlendMode mode : { BlendMode::Step, BlendMode::Linear, BlendMode::Smooth })
	{
		empty.SetBlendMode(mode);
		single.SetBlendMode(mode);
		for (const float t : { -1.0f, 0.0f, 0.5f, 0.75f, 1.0f })
		{
			EXPECT_TRUE(ColorsNear(empty.Evaluate(t), WHITE)) << static_cast<int>(mode) << " at " << t;
			EXPECT_TRUE(ColorsNear(single.Evaluate(t), RED)) << static_cast<int>(mode) << " at " << t;
		}
	}
}

TEST(ColorGradient, NodesAreSortedAndEqualPositionsKeepTheirOrder)
{
	ColorGradient gradient;
	gradient.AddNode(1.0f, WHITE);
	gradient.AddNode(0.0f, BLACK);
	gradient.AddNode(0.5f, RED);
	gradient.AddNode(0.5f, BLUE);

	// Coming from below, the first node at 0.5 is reached; past 0.5 the span starts at the second.
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(0.25f), Color(0.5f, 0.0f, 0.0f, 1.0f)));
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(0.5f), RED));
	// Halfway from BLUE to WHITE, so alpha goes from 0 to 0.5 along with the colour channels.
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(0.75f), Color(0.5f, 0.5f, 1.0f, 0.5f)));

	gradient.SetBlendMode(BlendMode::Step);
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(0.5f), BLACK));
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(0.75f), BLUE));
	// The last node's own position still belongs to the span that starts at BLUE.
	EXPECT_TRUE(ColorsNear(gradient.Evaluate(1.0f), BLUE));
}

TEST(ColorGradient, NeverProducesNanOrInfinity)
{
	ColorGradient gradient;
	// Nodes sharing a position form spans of zero width, where rescaling the position would divide
	// by zero.
	gradient.AddNode(0.3f, RED);
	gradient.AddNode(0.3f, BLUE);
	gradient.AddNode(0.3f, BLACK);
	gradient.AddNode(0.9f, WHITE);
	const float infinity = std::numeric_limits<float>::infinity();
	for (const BlendMode mode : { BlendMode::Step, BlendMode::Linear, BlendMode::Smooth })
	{
		gradient.SetBlendMode(mode);
		// nextafter gives the smallest float above 0.3, the first position past the stacked nodes.
		for (const float t : { -infinity, 0.0f, 0.3f, std::nextafter(0.3f, 1.0f), 0.6f, 0.9f, 1.0f, infinity })
		{
			const Color color = gradient.Evaluate(t);
			EXPECT_TRUE(std::isfinite(color.r) && std::isfinite(color.g) && std::isfinite(color.b) &&
				std::isfinite(color.a))
				<< static_cast<int>(mode) << " at " << t << ": " << testing::PrintToString(color);
		}
	}
}
