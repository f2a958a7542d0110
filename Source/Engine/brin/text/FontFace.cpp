/*
 * Drives FreeType to turn characters into coverage bitmaps with their pen metrics. Open must
 * succeed before a glyph is rendered: it creates the face and, for an outline above zero, the
 * stroker, whose presence makes RenderGlyph add a border through RenderOutline. Bitmaps are copied
 * out at once, because FreeType reuses or frees its own buffers.
 */
#include "Engine/brin/text/FontFace.h"

#include FT_GLYPH_H

#include <cstdlib>
#include <sstream>

namespace Vesk
{
	namespace
	{
		constexpr FT_UInt ourDotsPerInch = 100;

		struct ErrorText
		{
			FT_Error code;
			const char* text;
		};

		// FreeType's own table of error texts, which its build may leave out of the library.
#undef FTERRORS_H_
// These macros turn FreeType's error list into the initialiser of ourErrorTexts, braces and
// closing semicolon included. The guard is undefined above so that the header can be included
// again.
#define FT_ERRORDEF(anError, aValue, aText) { aValue, aText },
#define FT_ERROR_START_LIST {
#define FT_ERROR_END_LIST };
		constexpr ErrorText ourErrorTexts[] =
#include FT_ERRORS_H

		std::string DescribeError(const char* aWhat, FT_Error anError)
		{
			std::ostringstream description;
			description << aWhat << " (FreeType error " << anError;
			for (const ErrorText& errorText : ourErrorTexts)
			{
				if (errorText.code == anError)
				{
					description << ": " << errorText.text;
				}
			}
			description << ")";
			return description.str();
		}

		// Copies an 8-bit grey or 1-bit mono bitmap; FreeType's rows may be padded or run upwards.
		// Other pixel modes give an empty bitmap.
		CoverageBitmap CopyBitmap(const FT_Bitmap& aBitmap)
		{
			CoverageBitmap copy;
			const bool grey = aBitmap.pixel_mode == FT_PIXEL_MODE_GRAY;
			if (aBitmap.buffer == nullptr || (!grey && aBitmap.pixel_mode != FT_PIXEL_MODE_MONO))
			{
				return copy;
			}
			copy.myWidth = aBitmap.width;
			copy.myRows = aBitmap.rows;
			copy.myCoverage.resize(static_cast<std::size_t>(aBitmap.width) * aBitmap.rows);
			// With a negative pitch the top row is the last in memory: for pitch -4 and 3 rows it
			// starts at buffer + 8, and each following row lies 4 bytes lower.
			const unsigned char* topRow =
				aBitmap.pitch >= 0 ? aBitmap.buffer : aBitmap.buffer - static_cast<std::ptrdiff_t>(aBitmap.pitch) * (aBitmap.rows - 1);
			for (uint32_t y = 0; y < copy.myRows; ++y)
			{
				const unsigned char* row = topRow + static_cast<std::ptrdiff_t>(aBitmap.pitch) * y;
				for (uint32_t x = 0; x < copy.myWidth; ++x)
				{
					// Mono pixels are packed eight to a byte, leftmost in the highest bit: x = 10
					// reads byte 1 with mask 0x20.
					const bool monoSet = (row[x / 8] & (0x80 >> (x % 8))) != 0;
					copy.myCoverage[static_cast<std::size_t>(y) * copy.myWidth + x] =
						grey ? row[x] : static_cast<uint8_t>(monoSet ? 255 : 0);
				}
			}
			return copy;
		}

		// Frees whichever glyph the variable holds when the scope ends: FreeType's glyph calls replace it.
		struct GlyphRelease
		{
			FT_Glyph& myGlyph;

			~GlyphRelease() { FT_Done_Glyph(myGlyph); }
		};
	}

	// Also cleans up after an Open that failed half way. The FT_Library given to Open must outlive
	// this object.
	FontFace::~FontFace()
	{
		if (myStroker != nullptr)
		{
			FT_Stroker_Done(myStroker);
		}
		if (myFace != nullptr)
		{
			FT_Done_Face(myFace);
		}
	}

	// Call it once per object: new handles replace the old ones without releasing them.
	bool FontFace::Open(FT_Library aLibrary, const std::string& aPath, uint32_t aSize, uint8_t anOutline, std::string& anError)
	{
		if (const FT_Error error = FT_New_Face(aLibrary, aPath.c_str(), 0, &myFace))
		{
			myFace = nullptr;
			anError = DescribeError("FreeType cannot read it as a font", error);
			return false;
		}
		// FreeType takes sizes in 64ths of a point, so 12 is passed as 768; the height of 0 means
		// the same as the width.
		if (const FT_Error error = FT_Set_Char_Size(myFace, static_cast<FT_F26Dot6>(aSize) * 64, 0, ourDotsPerInch, ourDotsPerInch))
		{
			anError = DescribeError("FreeType cannot size it", error);
			return false;
		}
		if (const FT_Error error = FT_Load_Char(myFace, 'x', FT_LOAD_DEFAULT))
		{
			anError = DescribeError("it has no loadable 'x'", error);
			return false;
		}
		// A quarter of the width of 'x', in whole pixels: 26.6 fixed point divided by 256.
		mySpaceExtra = static_cast<int16_t>(myFace->glyph->metrics.width / 256);
		if (anOutline > 0)
		{
			if (const FT_Error error = FT_Stroker_New(aLibrary, &myStroker))
			{
				myStroker = nullptr;
				anError = DescribeError("FreeType cannot make a stroker for its outline", error);
				return false;
			}
			// The radius is in 64ths of a pixel, so an outline of 2 is passed as 128 and widens
			// the glyph by 2 pixels on each side.
			FT_Stroker_Set(myStroker, static_cast<FT_Fixed>(anOutline) * 64, FT_STROKER_LINECAP_ROUND, FT_STROKER_LINEJOIN_ROUND, 0);
		}
		return true;
	}

	int16_t FontFace::GetSpaceExtra() const
	{
		return mySpaceExtra;
	}

	std::optional<RenderedGlyph> FontFace::RenderGlyph(uint8_t aCharacter) const
	{
		if (FT_Load_Char(myFace, aCharacter, FT_LOAD_RENDER) != 0)
		{
			return std::nullopt;
		}
		const FT_GlyphSlot slot = myFace->glyph;
		RenderedGlyph glyph;
		glyph.myBitmap = CopyBitmap(slot->bitmap);
		// Advances are 26.6 fixed point, and the shift drops the fraction: 650 gives 10.
		glyph.myAdvanceX = static_cast<int16_t>(slot->advance.x >> 6);
		glyph.myAdvanceY = static_cast<int16_t>(slot->advance.y >> 6);
		glyph.myBearingX = static_cast<int16_t>(slot->bitmap_left);
		glyph.myBearingY = static_cast<int16_t>(slot->bitmap_top);
		if (myStroker != nullptr)
		{
			// Comes last because it loads the character again into the same glyph slot, replacing
			// what was read above.
			glyph.myOutline = RenderOutline(aCharacter);
		}
		return glyph;
	}

	CoverageBitmap FontFace::RenderOutline(uint8_t aCharacter) const
	{
		FT_Glyph glyph = nullptr;
		const GlyphRelease release{ glyph };
		// Embedded bitmaps are excluded because only outlines can be stroked. The false picks the
		// outer border, and each true frees the glyph being replaced. A failure costs the
		// character its border, not the glyph itself.
		if (FT_Load_Char(myFace, aCharacter, FT_LOAD_NO_BITMAP) != 0 || FT_Get_Glyph(myFace->glyph, &glyph) != 0 ||
			glyph->format != FT_GLYPH_FORMAT_OUTLINE || FT_Glyph_StrokeBorder(&glyph, myStroker, false, true) != 0 ||
			FT_Glyph_To_Bitmap(&glyph, FT_RENDER_MODE_NORMAL, nullptr, true) != 0)
		{
			return {};
		}
		return CopyBitmap(reinterpret_cast<FT_BitmapGlyph>(glyph)->bitmap);
	}
}
