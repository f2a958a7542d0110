/*
 * Checks that MenuScale is the height over 1080, held between 0.5 and 1: 720 gives 2/3, 480 gives
 * 0.5.
 */
#include "Game/Game/Components/User Interface/MenuLayout.h"

#include <gtest/gtest.h>

#include <utility>

TEST(MenuLayoutTest, TheMenuScaleFollowsTheHeightBetweenHalfAndFullSize)
{
	const std::pair<float, float> cases[] = {
		{ 480.0f, 0.5f }, { 540.0f, 0.5f }, { 720.0f, 2.0f / 3.0f }, { 768.0f, 768.0f / 1080.0f }, { 1080.0f, 1.0f }, { 2160.0f, 1.0f },
	};
	for (const auto& [height, scale] : cases)
	{
		EXPECT_FLOAT_EQ(MenuScale(height), scale) << height;
	}
}
