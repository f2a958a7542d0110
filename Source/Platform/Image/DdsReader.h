#pragma once

#include "Platform/Image/DecodedImage.h"

#include <cstdint>
#include <span>
#include <string>

namespace Platform
{
	// Reads a 2D DDS image, with the legacy header or the extended (DX10) one: BC1 to BC7 and
	// 32-bit RGBA or BGRA pixels, with the whole mip chain the header names. Pixels stored without
	// alpha (BGRX) come back as BGRA with opaque alpha. With aForceSrgb, a format that has an sRGB
	// form is read as that form. Cube maps, arrays and volumes are refused, as is every header
	// whose sizes the data does not bear out.
	ImageResult ReadDds(std::span<const std::uint8_t> aData, bool aForceSrgb);
	ImageResult ReadDds(const std::string& aPath, bool aForceSrgb);
}
