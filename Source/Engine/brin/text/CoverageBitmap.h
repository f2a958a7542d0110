#pragma once

#include <cstdint>
#include <vector>

namespace Vesk
{
	// An 8-bit coverage image of one glyph, rows from the top, each exactly myWidth bytes long.
	struct CoverageBitmap
	{
		uint32_t myWidth = 0;
		uint32_t myRows = 0;
		std::vector<uint8_t> myCoverage;

		uint8_t At(uint32_t anX, uint32_t aY) const { return myCoverage[static_cast<std::size_t>(aY) * myWidth + anX]; }
	};

	struct BlankEdgeOffset
	{
		int x = 0;
		int y = 0;
	};

	// FreeType's bitmaps may start with a blank column or row; such a bitmap is placed one pixel
	// further left or up, so that its ink starts on the edge of its atlas rectangle.
	BlankEdgeOffset GetBlankEdgeOffset(const CoverageBitmap& aBitmap);
}
