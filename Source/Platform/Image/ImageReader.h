#pragma once

#include "Platform/Image/DecodedImage.h"

#include <cstdint>
#include <span>
#include <string>

namespace Platform
{
	// Decodes a PNG, JPEG, BMP or GIF image (the first frame of an animation) into one level of
	// R8G8B8A8 pixels, top row first, sRGB when aForceSrgb is set. The file's first bytes decide
	// the format; anything else, Targa included, is refused.
	ImageResult ReadImage(std::span<const std::uint8_t> aData, bool aForceSrgb);
	ImageResult ReadImage(const std::string& aPath, bool aForceSrgb);
}
