/*
 * Converts vertical positions and pixel rows between top-down and bottom-up order.
 */
#include "Platform/Graphics/Origin.h"

#include <algorithm>

namespace Platform
{
	float BottomFromTop(float aTop, float aHeight, float aTargetHeight)
	{
		// Height 20 placed 10 from the top of 100 leaves 70 below.
		return aTargetHeight - aTop - aHeight;
	}

	void FlipRows(std::vector<std::uint8_t>& aPixels, std::size_t aRowBytes)
	{
		const std::size_t rows = aRowBytes == 0 ? 0 : aPixels.size() / aRowBytes;
		// An odd middle row stays in place.
		for (std::size_t top = 0, bottom = rows; top + 1 < bottom; ++top)
		{
			--bottom;
			std::swap_ranges(aPixels.begin() + static_cast<std::ptrdiff_t>(top * aRowBytes),
				aPixels.begin() + static_cast<std::ptrdiff_t>((top + 1) * aRowBytes),
				aPixels.begin() + static_cast<std::ptrdiff_t>(bottom * aRowBytes));
		}
	}
}
