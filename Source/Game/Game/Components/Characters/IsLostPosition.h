#pragma once

#include "CommonUtilities/Math/Vector3.h"

#include <cmath>

// Below the world, or a position that is no number: a character there never comes back by itself.
inline bool IsLostPosition(const CommonUtilities::Vector3f& aPosition)
{
	return !(aPosition.y >= 0.0f) || !std::isfinite(aPosition.x) || !std::isfinite(aPosition.y) || !std::isfinite(aPosition.z);
}
