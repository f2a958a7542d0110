/*
 * Packs rendered glyphs into one square image and records where each went. The pen and the bottom
 * of the current row are the shared state: AddGlyphToAtlas settles the pen, both writers draw
 * relative to it, and only then does it move on. Glyphs are never moved once placed.
 */
#include "Engine/brin/text/GlyphAtlas.h"

#include <algorithm>
#include <utility>

namespace Vesk
{
	namespace
	{
		constexpr int ourMargin = 2;
		// Empty pixels between neighbouring glyphs, so that filtering and the mip levels do not mix them.
		constexpr int ourGlyphSpacing = 8;
		constexpr int ourAtlasSize = static_cast<int>(GlyphAtlas::ourSize);

		GlyphRecord MakeRecord(uint8_t aCharacter, const RenderedGlyph& aGlyph, int aLeft, int aTop, int aWidth, int aHeight)
		{
			constexpr float atlasSize = static_cast<float>(ourAtlasSize);
			GlyphRecord record;
			// Right and bottom are exclusive: a glyph 20 wide at x = 2 spans 2/1024 to 22/1024.
			record.myUVRect[0] = static_cast<float>(aLeft) / atlasSize;
			record.myUVRect[1] = static_cast<float>(aTop) / atlasSize;
			record.myUVRect[2] = static_cast<float>(aLeft + aWidth) / atlasSize;
			record.myUVRect[3] = static_cast<float>(aTop + aHeight) / atlasSize;
			record.myWidth = static_cast<int16_t>(aWidth);
			record.myHeight = static_cast<int16_t>(aHeight);
			record.myAdvanceX = aGlyph.myAdvanceX;
			record.myAdvanceY = aGlyph.myAdvanceY;
			record.myBearingX = aGlyph.myBearingX;
			record.myBearingY = aGlyph.myBearingY;
			record.myCharacter = aCharacter;
			return record;
		}
	}

	GlyphAtlas::GlyphAtlas()
		: myPixels(static_cast<std::size_t>(ourSize) * ourSize)
		, myPenX(ourMargin)
		, myPenY(ourMargin)
	{
	}

	std::optional<GlyphRecord> GlyphAtlas::AddGlyphToAtlas(uint8_t aCharacter, const RenderedGlyph& aGlyph, uint8_t anOutline)
	{
		// The outline takes room on both sides: 10 pixels with an outline of 2 need 14.
		const int width = static_cast<int>(aGlyph.myBitmap.myWidth) + 2 * anOutline;
		const int height = static_cast<int>(aGlyph.myBitmap.myRows) + 2 * anOutline;
		if (myPenX + width > ourAtlasSize)
		{
			myPenX = ourMargin;
			myPenY = myRowBottom;
		}
		// Tested again after the wrap, for a glyph wider than a whole row or too tall for what is
		// left below.
		if (myPenX + width > ourAtlasSize || myPenY + height > ourAtlasSize)
		{
			return std::nullopt;
		}

		const GlyphRecord record = MakeRecord(aCharacter, aGlyph, myPenX, myPenY, width, height);
		// The outline has to go first: it overwrites pixels, while WriteGlyph blends into them, so
		// the reverse order would erase the glyph.
		WriteOutline(aGlyph.myOutline);
		WriteGlyph(aGlyph.myBitmap, anOutline);
		// The outline counts in the spacing too: a thick one would otherwise reach into the next
		// glyph's rectangle.
		if (aGlyph.myBitmap.myRows > 0)
		{
			// The tallest glyph decides where the next row starts: 20 pixels high at y = 2 gives
			// 29. A glyph without rows, such as a space, does not count.
			myRowBottom = std::max(myRowBottom, myPenY + height + ourGlyphSpacing - 1);
		}
		myPenX += width + ourGlyphSpacing;
		return record;
	}

	const std::vector<AtlasPixel>& GlyphAtlas::GetPixels() const
	{
		return myPixels;
	}

	std::vector<AtlasPixel> GlyphAtlas::TakePixels()
	{
		// Leaves the atlas without pixels, so no glyph may be added afterwards.
		return std::exchange(myPixels, {});
	}

	void GlyphAtlas::WriteOutline(const CoverageBitmap& anOutline)
	{
		const BlankEdgeOffset offset = GetBlankEdgeOffset(anOutline);
		for (uint32_t y = 0; y < anOutline.myRows; ++y)
		{
			for (uint32_t x = 0; x < anOutline.myWidth; ++x)
			{
				if (AtlasPixel* pixel = PixelAt(myPenX + offset.x + static_cast<int>(x), myPenY + offset.y + static_cast<int>(y)))
				{
					*pixel = AtlasPixel{ 0, 0, 0, anOutline.At(x, y) };
				}
			}
		}
	}

	void GlyphAtlas::WriteGlyph(const CoverageBitmap& aBitmap, int anInset)
	{
		const BlankEdgeOffset offset = GetBlankEdgeOffset(aBitmap);
		for (uint32_t y = 0; y < aBitmap.myRows; ++y)
		{
			for (uint32_t x = 0; x < aBitmap.myWidth; ++x)
			{
				// The inset moves the glyph in by the outline's thickness, so that the border
				// surrounds it.
				AtlasPixel* pixel = PixelAt(myPenX + offset.x + anInset + static_cast<int>(x),
					myPenY + offset.y + anInset + static_cast<int>(y));
				if (pixel == nullptr)
				{
					continue;
				}
				// White coverage over whatever is there: on a clear pixel it gives (b, b, b, b), over a
				// black outline pixel it keeps the outline's alpha where the glyph is fainter.
				const uint8_t red = static_cast<uint8_t>(pixel->r | aBitmap.At(x, y));
				*pixel = AtlasPixel{ red, static_cast<uint8_t>(red | pixel->g), static_cast<uint8_t>(red | pixel->b),
					static_cast<uint8_t>(red | pixel->a) };
			}
		}
	}

	AtlasPixel* GlyphAtlas::PixelAt(int anX, int aY)
	{
		// Tested while still signed: x = -1 or x = 1024 would otherwise land on a pixel of a
		// neighbouring row.
		if (anX < 0 || aY < 0 || anX >= ourAtlasSize || aY >= ourAtlasSize)
		{
			return nullptr;
		}
		return &myPixels[static_cast<std::size_t>(aY) * ourSize + static_cast<std::size_t>(anX)];
	}
}
