#pragma once

#include "Engine/brin/text/GlyphRecord.h"
#include "Engine/brin/text/RenderedGlyph.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace Vesk
{
	struct AtlasPixel
	{
		uint8_t r = 0;
		uint8_t g = 0;
		uint8_t b = 0;
		uint8_t a = 0;

		bool operator==(const AtlasPixel&) const = default;
	};

	// A font's glyph image: glyphs go left to right in rows from the top, white on a clear
	// background, each over its outline in black.
	class GlyphAtlas
	{
	public:
		static constexpr uint32_t ourSize = 1024;

		GlyphAtlas();

		// Places the glyph at the pen, on a new row when it would cross the right edge, and gives its
		// record. A glyph that does not fit below the last row gives nothing and changes no pixel;
		// a smaller one may still fit after it.
		std::optional<GlyphRecord> AddGlyphToAtlas(uint8_t aCharacter, const RenderedGlyph& aGlyph, uint8_t anOutline);

		const std::vector<AtlasPixel>& GetPixels() const;
		std::vector<AtlasPixel> TakePixels();

	private:
		void WriteOutline(const CoverageBitmap& anOutline);
		void WriteGlyph(const CoverageBitmap& aBitmap, int anInset);
		// Null outside the atlas: a stroked border can reach past its glyph's rectangle.
		AtlasPixel* PixelAt(int anX, int aY);

		std::vector<AtlasPixel> myPixels;
		int myPenX;
		int myPenY;
		int myRowBottom = 0;
	};
}
