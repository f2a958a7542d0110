#pragma once

#include "Engine/brin/text/InternalTextAndFontData.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <cstdint>
#include <memory>
#include <string>

namespace Vesk
{
	// Renders the characters 32 to 255 of a font file into a new font record's atlas and glyph
	// table; the atlas texture is left to the caller. Null, with the reason in anError, when the
	// file cannot be used.
	std::unique_ptr<InternalTextAndFontData> LoadFontGlyphs(FT_Library aLibrary, const std::string& aPath, uint32_t aSize,
		uint8_t anOutline, std::string& anError);
}
