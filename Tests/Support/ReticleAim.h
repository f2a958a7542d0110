#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/Other/JsonParser.h"

#include <algorithm>
#include <cmath>

// The pointer's place, as the game reads the mouse (client pixels from the bottom-left corner), that
// puts the reticle on a ground spot around the player: the reticle's aim turned back, the screen's
// right being the ground's (+X, -Z) diagonal and its up the (+X, +Z) one. Always inside the window.
// Reads the game's state: while the logic thread waits.
inline CommonUtilities::Vector2f GetPointerOverSpot(const CommonUtilities::Vector3f& aPlayer, const CommonUtilities::Vector3f& aSpot)
{
	constexpr float Diagonal = 0.70710678f;
	const float x = aSpot.x - aPlayer.x;
	const float z = aSpot.z - aPlayer.z;
	const rapidjson::Value& range = JsonParser::Get("Json/Data/PlayerBase", "reticle/range");
	const Vesk::PixelSize resolution = WindowManager::GetResolution();
	const CommonUtilities::Vector2f half(static_cast<float>(resolution.width) * 0.5f, static_cast<float>(resolution.height) * 0.5f);
	CommonUtilities::Vector2f aim(Diagonal * (x - z) / range[0].GetFloat(), Diagonal * (x + z) / range[1].GetFloat());
	// A spot beyond the reticle's reach: the pointer stops at the window's edge in the spot's direction,
	// where a real mouse stops, so that the reticle still points the way to the spot.
	const float reachX = (half.x - 1.0f) / half.x;
	const float reachY = (half.y - 1.0f) / half.y;
	const float beyond = std::max(std::abs(aim.x) / reachX, std::abs(aim.y) / reachY);
	if (beyond > 1.0f)
	{
		aim = aim / beyond;
	}
	return { half.x + aim.x * half.x, half.y + aim.y * half.y };
}
