/*
 * Looks a level name up in a small fixed table and passes the matching colour to the scene light.
 */
#include "Game/Game/Components/Level Flow/LevelLight.h"

#include "Game/Engine/Double Buffered Rendering/SceneLight.h"

#include <array>
#include <string_view>

namespace
{
	struct LevelColor
	{
		std::string_view level;
		CommonUtilities::Color color;
	};

	constexpr std::array ourColors = {
		LevelColor{ "Level 1", { 0.4f, 0.5f, 1.0f, 1.0f } },
		LevelColor{ "Level 2", { 1.0f, 0.7028f, 1.0f, 1.0f } },
		LevelColor{ "Level 3", { 1.0f, 0.44f, 0.3f, 1.0f } },
		LevelColor{ "Hub", { 0.5535f, 0.9f, 0.3805f, 0.3f } },
	};
}

void LevelLight::SetColorFor(const std::string& aLevelName)
{
	for (const LevelColor& entry : ourColors)
	{
		// The match is exact, including case and the space; any other name leaves the loop without
		// setting a colour.
		if (entry.level == aLevelName)
		{
			SceneLight::SetColor(entry.color);
			return;
		}
	}
}
