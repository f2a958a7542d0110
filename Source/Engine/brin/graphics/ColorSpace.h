#pragma once

#include "CommonUtilities/Math/Color.h"

namespace Vesk
{
	// r, g and b from sRGB to linear; alpha unchanged.
	CommonUtilities::Color SrgbToLinear(const CommonUtilities::Color& aColor);
}
