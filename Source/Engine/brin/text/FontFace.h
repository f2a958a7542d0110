#pragma once

#include "Engine/brin/text/RenderedGlyph.h"

#include <ft2build.h>
#include FT_FREETYPE_H
#include FT_STROKER_H

#include <cstdint>
#include <optional>
#include <string>

namespace Vesk
{
	// One font file opened with FreeType at one size: renders the plain glyphs and, for a font with
	// an outline, their stroked outer borders.
	class FontFace
	{
	public:
		FontFace() = default;
		~FontFace();
		FontFace(const FontFace&) = delete;
		FontFace& operator=(const FontFace&) = delete;

		// False, with the reason in anError, when FreeType cannot read or size the file or the font
		// has no 'x'. The size is in points at 100 dots per inch.
		bool Open(FT_Library aLibrary, const std::string& aPath, uint32_t aSize, uint8_t anOutline, std::string& anError);

		// Added to the pen for every space on top of the space's own advance.
		int16_t GetSpaceExtra() const;
		// Nothing when FreeType cannot load the character.
		std::optional<RenderedGlyph> RenderGlyph(uint8_t aCharacter) const;

	private:
		CoverageBitmap RenderOutline(uint8_t aCharacter) const;

		FT_Face myFace = nullptr;
		FT_Stroker myStroker = nullptr;
		int16_t mySpaceExtra = 0;
	};
}
