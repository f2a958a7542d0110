#pragma once

#include <string>

namespace Vesk
{
	struct InternalTextAndFontData;

	// The furthest right and the furthest up any glyph of the string reaches, in pixels: glyph
	// positions scale, the glyph sizes added to them do not. Lines below the first count only where
	// their glyphs reach above those of the first. 0 for an empty string.
	float MeasureTextWidth(const InternalTextAndFontData& aFont, const std::string& aText, float aScale);
	float MeasureTextHeight(const InternalTextAndFontData& aFont, const std::string& aText, float aScale);
}
