/*
 * Opens a font, then renders its characters in code order and packs each into an atlas, whose
 * pixels finally move into the new record. A character that cannot be rendered or placed is
 * skipped without ending the load.
 */
#include "Engine/brin/text/FontLoader.h"

#include "Engine/brin/text/FontFace.h"

namespace Vesk
{
	namespace
	{
		constexpr uint8_t ourFirstCharacter = 32;
		constexpr uint8_t ourLastCharacter = 255;
	}

	std::unique_ptr<InternalTextAndFontData> LoadFontGlyphs(FT_Library aLibrary, const std::string& aPath, uint32_t aSize,
		uint8_t anOutline, std::string& anError)
	{
		FontFace face;
		if (!face.Open(aLibrary, aPath, aSize, anOutline, anError))
		{
			return nullptr;
		}
		auto font = std::make_unique<InternalTextAndFontData>();
		font->myFontSize = aSize;
		font->mySpaceExtra = face.GetSpaceExtra();
		GlyphAtlas atlas;
		// The counter is wider than the character: a uint8_t would wrap from 255 to 0 and never
		// end the loop.
		for (unsigned code = ourFirstCharacter; code <= ourLastCharacter; ++code)
		{
			const uint8_t character = static_cast<uint8_t>(code);
			if (const std::optional<RenderedGlyph> glyph = face.RenderGlyph(character))
			{
				if (const std::optional<GlyphRecord> record = atlas.AddGlyphToAtlas(character, *glyph, anOutline))
				{
					font->myGlyphs[character] = *record;
				}
			}
		}
		font->myAtlasPixels = atlas.TakePixels();
		return font;
	}
}
