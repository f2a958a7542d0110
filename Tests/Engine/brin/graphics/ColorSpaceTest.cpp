/*
 * Runs Vesk::SrgbToLinear over a table of greys, checking that red, green and blue all get the
 * same linear value and that alpha passes through unchanged.
 */
#include <gtest/gtest.h>

#include "Engine/brin/graphics/ColorSpace.h"

TEST(ColorSpaceTest, SrgbChannelsBecomeLinearAndAlphaStays)
{
	struct Case
	{
		float srgb;
		float linear;
	};
	// On the curve, 0.5 becomes (0.555 / 1.055) ^ 2.4 = 0.21404.
	const Case cases[] = {
		{ 0.0f, 0.0f },
		{ 1.0f, 1.0f },
		{ 0.5f, 0.21404f },
		{ 0.03f, 0.03f / 12.92f },        // below the threshold: the straight part
		{ 0.04045f, 0.0031308f },         // the threshold itself takes the curve
		{ 0.6f, 0.31855f },
		{ 176.0f / 255.0f, 0.43415f },
	};
	for (const Case& testCase : cases)
	{
		const CommonUtilities::Color linear = Vesk::SrgbToLinear(CommonUtilities::Color(testCase.srgb, testCase.srgb, testCase.srgb, 0.25f));
		EXPECT_NEAR(linear.r, testCase.linear, 1e-5f) << testCase.srgb;
		EXPECT_EQ(linear.r, linear.g);
		EXPECT_EQ(linear.g, linear.b);
		EXPECT_EQ(linear.a, 0.25f);
	}
}
