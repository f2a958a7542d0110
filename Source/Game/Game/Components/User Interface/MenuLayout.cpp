/*
 * Gives the menus their window size as floats and a scale taken from its height: 720 lines give
 * about 0.67, 400 give 0.5 and 1440 give 1.
 */
#include "Game/Game/Components/User Interface/MenuLayout.h"

#include "Game/Engine/Double Buffered Rendering/WindowManager.h"

#include <algorithm>

CommonUtilities::Vector2f MenuWindowSize()
{
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	return { static_cast<float>(resolution.width), static_cast<float>(resolution.height) };
}

float MenuScale(const float& aHeight)
{
	return std::clamp(aHeight / 1080.0f, 0.5f, 1.0f);
}
