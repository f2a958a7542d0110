#pragma once

#include "Engine/brin/text/InternalTextAndFontData.h"

#include <memory>

// A font record with a few hand-made glyphs, so that measuring and layout can be checked by hand:
// 'A' 10 by 12 standing on the baseline, 'g' 9 by 14 reaching 4 below it, the space empty.
inline std::unique_ptr<Vesk::InternalTextAndFontData> MakeSyntheticFont()
{
	auto font = std::make_unique<Vesk::InternalTextAndFontData>();
	font->mySpaceExtra = 2;
	font->myFontSize = 20;
	Vesk::GlyphRecord& a = font->myGlyphs['A'];
	a = Vesk::GlyphRecord{ { 0.25f, 0.5f, 0.375f, 0.625f }, 10, 12, 11, 0, 1, 12, 'A' };
	font->myGlyphs['g'] = Vesk::GlyphRecord{ { 0.0f, 0.0f, 0.125f, 0.25f }, 9, 14, 10, 0, 0, 10, 'g' };
	font->myGlyphs[' '] = Vesk::GlyphRecord{ { 0.5f, 0.5f, 0.5f, 0.5f }, 0, 0, 4, 0, 0, 0, ' ' };
	return font;
}
