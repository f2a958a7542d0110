#pragma once

#include "Engine/brin/text/GlyphAtlas.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	struct MipLevel
	{
		uint32_t myWidth = 0;
		uint32_t myHeight = 0;
		std::vector<AtlasPixel> myPixels;
	};

	// The levels below a picture of aWidth by aHeight pixels down to one pixel, each pixel the rounded
	// mean of 2 by 2 pixels of the level above; a side already one pixel long is read twice.
	std::vector<MipLevel> BuildMipLevels(const std::vector<AtlasPixel>& aPixels, uint32_t aWidth, uint32_t aHeight);
}
