#pragma once

#include "CommonUtilities/Math/Color.h"

// How a button restyles its label in one interaction state.
struct TextStyle
{
	CommonUtilities::Color color;
	float scale = 1.0f;
};
