#pragma once

#include "Engine/brin/text/CoverageBitmap.h"

#include <cstdint>

namespace Vesk
{
	// One character as FreeType rasterised it, ready to be placed in an atlas.
	struct RenderedGlyph
	{
		CoverageBitmap myBitmap;
		// The stroked outer border of the outline; empty when the font has none.
		CoverageBitmap myOutline;
		int16_t myAdvanceX = 0;
		int16_t myAdvanceY = 0;
		int16_t myBearingX = 0;
		int16_t myBearingY = 0;
	};
}
