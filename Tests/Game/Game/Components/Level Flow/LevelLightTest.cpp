#include <gtest/gtest.h>

#include "Engine/brin/graphics/ShadowPass.h"
#include "Game/Engine/Double Buffered Rendering/SceneLight.h"
#include "Game/Game/Components/Level Flow/LevelLight.h"

#include <array>
#include <string>

namespace
{
	using Channels = std::array<float, 4>;

	Channels ChannelsOf(const CommonUtilities::Color& aColor)
	{
		return { aColor.r, aColor.g, aColor.b, aColor.a };
	}
}

// Levels in the order a run might visit them: a name without a colour of its own keeps the one
// before it. Each colour reaches the shadow pass only at the render loop's hand-over.
TEST(LevelLight, EachLevelsColourReachesTheShadowPassAtTheHandOver)
{
	SceneLight sceneLight;
	ShadowPass shadowPass;
	struct Case
	{
		std::string level;
		Channels color;
	};
	const Case cases[] = {
		{ "Hub", { 0.5535f, 0.9f, 0.3805f, 0.3f } },
		{ "Level 1", { 0.4f, 0.5f, 1.0f, 1.0f } },
		{ "Level 4", { 0.4f, 0.5f, 1.0f, 1.0f } },
		{ "Level 2", { 1.0f, 0.7028f, 1.0f, 1.0f } },
		{ "", { 1.0f, 0.7028f, 1.0f, 1.0f } },
		{ "Level 3", { 1.0f, 0.44f, 0.3f, 1.0f } },
		{ "hub", { 1.0f, 0.44f, 0.3f, 1.0f } },
	};
	Channels handedOver = ChannelsOf(shadowPass.GetLight().color);
	for (const Case& testCase : cases)
	{
		LevelLight::SetColorFor(testCase.level);
		EXPECT_EQ(ChannelsOf(shadowPass.GetLight().color), handedOver) << testCase.level << ": before the hand-over";
		sceneLight.HandOver(shadowPass);
		handedOver = ChannelsOf(shadowPass.GetLight().color);
		EXPECT_EQ(handedOver, testCase.color) << testCase.level;
	}
}
