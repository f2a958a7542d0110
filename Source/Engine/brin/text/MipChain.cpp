/*
 * Builds the mip levels below an image by halving it until both sides are 1, each level from the
 * one before. The image itself is not in the result: 1024 by 1024 gives ten levels, 512 down to 1.
 */
#include "Engine/brin/text/MipChain.h"

#include "Platform/System/Assert.h"

#include <algorithm>

namespace Vesk
{
	namespace
	{
		MipLevel Halve(const std::vector<AtlasPixel>& aPixels, uint32_t aWidth, uint32_t aHeight)
		{
			MipLevel level{ std::max(aWidth / 2, 1u), std::max(aHeight / 2, 1u), {} };
			level.myPixels.reserve(static_cast<std::size_t>(level.myWidth) * level.myHeight);
			const auto at = [&](uint32_t anX, uint32_t aY) -> const AtlasPixel&
			{
				// Clamping repeats the last row or column when a side is already 1 and has no
				// second pixel.
				return aPixels[static_cast<std::size_t>(std::min(aY, aHeight - 1)) * aWidth + std::min(anX, aWidth - 1)];
			};
			for (uint32_t y = 0; y < level.myHeight; ++y)
			{
				for (uint32_t x = 0; x < level.myWidth; ++x)
				{
					const AtlasPixel* corners[4] = { &at(2 * x, 2 * y), &at(2 * x + 1, 2 * y), &at(2 * x, 2 * y + 1),
						&at(2 * x + 1, 2 * y + 1) };
					const auto mean = [&](uint8_t AtlasPixel::*aChannel)
					{
						// Starting at 2 rounds to nearest: 0, 0, 1 and 1 give 4 / 4 = 1, not 0.
						unsigned sum = 2;
						for (const AtlasPixel* corner : corners)
						{
							sum += corner->*aChannel;
						}
						return static_cast<uint8_t>(sum / 4);
					};
					level.myPixels.push_back(
						AtlasPixel{ mean(&AtlasPixel::r), mean(&AtlasPixel::g), mean(&AtlasPixel::b), mean(&AtlasPixel::a) });
				}
			}
			return level;
		}
	}

	std::vector<MipLevel> BuildMipLevels(const std::vector<AtlasPixel>& aPixels, uint32_t aWidth, uint32_t aHeight)
	{
		CU_ASSERT(aPixels.size() == static_cast<std::size_t>(aWidth) * aHeight && "aPixels.size() == aWidth * aHeight");
		std::vector<MipLevel> levels;
		const std::vector<AtlasPixel>* above = &aPixels;
		uint32_t width = aWidth;
		uint32_t height = aHeight;
		while (width > 1 || height > 1)
		{
			levels.push_back(Halve(*above, width, height));
			// Set again after each push_back, which may move the levels.
			above = &levels.back().myPixels;
			width = levels.back().myWidth;
			height = levels.back().myHeight;
		}
		return levels;
	}
}
