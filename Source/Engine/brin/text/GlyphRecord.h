#pragma once

#include <cstdint>

namespace Vesk
{
	// One character of a font: where it sits in the atlas and how it moves the pen, in whole pixels.
	// A character the font could not give keeps the all-zero record: an empty quad that advances nothing.
	struct GlyphRecord
	{
		// Left, top, right and bottom as fractions of the atlas size.
		float myUVRect[4] = { 0.0f, 0.0f, 0.0f, 0.0f };
		// The glyph's size in the atlas, its outline included.
		int16_t myWidth = 0;
		int16_t myHeight = 0;
		int16_t myAdvanceX = 0;
		int16_t myAdvanceY = 0;
		int16_t myBearingX = 0;
		int16_t myBearingY = 0;
		uint8_t myCharacter = 0;
	};

	static_assert(sizeof(GlyphRecord) == 32);
}
