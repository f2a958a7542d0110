#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/text/InternalTextAndFontData.h"

#include <algorithm>
#include <string>

namespace Vesk
{
	// Walks a string as measuring and drawing both lay it out. Each byte, read as unsigned, picks its
	// glyph record; a newline starts the next line lower by the tallest glyph met so far plus a gap.
	// aVisit(glyph, corner) receives every byte's record and the scaled corner of its quad, taken
	// before the byte moves the pen.
	template <typename Visitor>
	void WalkPen(const InternalTextAndFontData& aFont, const std::string& aText, float aScale, Visitor&& aVisit)
	{
		constexpr float lineGap = 6.0f;
		float penX = 0.0f;
		float penY = 0.0f;
		float tallest = 0.0f;
		for (const char character : aText)
		{
			const GlyphRecord& glyph = aFont.myGlyphs[static_cast<unsigned char>(character)];
			tallest = std::max(tallest, static_cast<float>(glyph.myHeight));
			aVisit(glyph, CommonUtilities::Vector2f((glyph.myBearingX + penX) * aScale, (glyph.myBearingY + penY) * aScale));
			if (character == '\n')
			{
				penX = 0.0f;
				penY -= tallest + lineGap;
				continue;
			}
			if (character == ' ')
			{
				penX += static_cast<float>(aFont.mySpaceExtra);
			}
			penX += glyph.myAdvanceX;
		}
	}
}
