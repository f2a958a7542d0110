#pragma once

#include "CommonUtilities/Math/Color.h"

namespace Vesk
{
	class TextureResource;
}

// How an image looks in one interaction state of its button, slider or toggle.
struct ImageStyle
{
	CommonUtilities::Color color;
	float scale = 1.0f;
	// Null keeps the image's texture.
	Vesk::TextureResource* texture = nullptr;
};
