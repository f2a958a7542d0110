#include <gtest/gtest.h>

#include "Engine/brin/text/GlyphAtlas.h"

#include <algorithm>

namespace
{
	using Vesk::AtlasPixel;
	using Vesk::CoverageBitmap;
	using Vesk::GlyphAtlas;
	using Vesk::GlyphRecord;
	using Vesk::RenderedGlyph;

	constexpr int ourSize = static_cast<int>(GlyphAtlas::ourSize);

	CoverageBitmap Filled(uint32_t aWidth, uint32_t aRows, uint8_t aCoverage)
	{
		return CoverageBitmap{ aWidth, aRows, std::vector<uint8_t>(static_cast<std::size_t>(aWidth) * aRows, aCoverage) };
	}

	RenderedGlyph Glyph(uint32_t aWidth, uint32_t aRows, uint8_t aCoverage = 200)
	{
		RenderedGlyph glyph;
		glyph.myBitmap = Filled(aWidth, aRows, aCoverage);
		glyph.myAdvanceX = static_cast<int16_t>(aWidth + 1);
		glyph.myAdvanceY = 3;
		glyph.myBearingX = -2;
		glyph.myBearingY = static_cast<int16_t>(aRows);
		return glyph;
	}

	const AtlasPixel& PixelAt(const GlyphAtlas& anAtlas, int anX, int aY)
	{
		return anAtlas.GetPixels()[static_cast<std::size_t>(aY) * ourSize + static_cast<std::size_t>(anX)];
	}

	// The atlas pixel a texture coordinate of the record falls on.
	int ToPixel(float aCoordinate)
	{
		return static_cast<int>(aCoordinate * ourSize);
	}

	bool AllClear(const GlyphAtlas& anAtlas, int aLeft, int aTop, int aRight, int aBottom)
	{
		for (int y = aTop; y < aBottom; ++y)
		{
			for (int x = aLeft; x < aRight; ++x)
			{
				if (PixelAt(anAtlas, x, y) != AtlasPixel{})
				{
					return false;
				}
			}
		}
		return true;
	}
}

TEST(BlankEdgeOffsetTest, ABlankFirstColumnOrRowMovesTheBitmapOnePixelBack)
{
	struct Case
	{
		const char* name;
		CoverageBitmap bitmap;
		int x;
		int y;
	};
	const Case cases[] = {
		{ "empty", CoverageBitmap{}, 0, 0 },
		{ "ink on both first lines", CoverageBitmap{ 2, 2, { 9, 0, 0, 0 } }, 0, 0 },
		{ "blank first column", CoverageBitmap{ 2, 2, { 0, 9, 0, 9 } }, -1, 0 },
		{ "blank first row", CoverageBitmap{ 2, 2, { 0, 0, 9, 9 } }, 0, -1 },
		{ "only the last pixel inked", CoverageBitmap{ 3, 2, { 0, 0, 0, 0, 0, 9 } }, -1, -1 },
		{ "all blank", Filled(4, 3, 0), -1, -1 },
	};
	for (const Case& testCase : cases)
	{
		const Vesk::BlankEdgeOffset offset = Vesk::GetBlankEdgeOffset(testCase.bitmap);
		EXPECT_EQ(offset.x, testCase.x) << testCase.name;
		EXPECT_EQ(offset.y, testCase.y) << testCase.name;
	}
}

TEST(GlyphAtlasTest, GlyphsGoInRowsEightPixelsApartWithTheirMetrics)
{
	GlyphAtlas atlas;
	const std::optional<GlyphRecord> first = atlas.AddGlyphToAtlas('A', Glyph(10, 20), 0);
	ASSERT_TRUE(first);
	EXPECT_FLOAT_EQ(first->myUVRect[0], 2.0f / ourSize);
	EXPECT_FLOAT_EQ(first->myUVRect[1], 2.0f / ourSize);
	EXPECT_FLOAT_EQ(first->myUVRect[2], 12.0f / ourSize);
	EXPECT_FLOAT_EQ(first->myUVRect[3], 22.0f / ourSize);
	EXPECT_EQ(first->myWidth, 10);
	EXPECT_EQ(first->myHeight, 20);
	EXPECT_EQ(first->myAdvanceX, 11);
	EXPECT_EQ(first->myAdvanceY, 3);
	EXPECT_EQ(first->myBearingX, -2);
	EXPECT_EQ(first->myBearingY, 20);
	EXPECT_EQ(first->myCharacter, 'A');
	EXPECT_EQ(PixelAt(atlas, 2, 2), (AtlasPixel{ 200, 200, 200, 200 }));
	EXPECT_EQ(PixelAt(atlas, 11, 21), (AtlasPixel{ 200, 200, 200, 200 }));
	EXPECT_EQ(PixelAt(atlas, 12, 2), AtlasPixel{});

	// An empty glyph, as the space is, takes no pixels but still moves the pen.
	const std::optional<GlyphRecord> space = atlas.AddGlyphToAtlas(' ', Glyph(0, 0), 0);
	ASSERT_TRUE(space);
	EXPECT_EQ(ToPixel(space->myUVRect[0]), 20);
	EXPECT_EQ(space->myWidth, 0);

	const std::optional<GlyphRecord> third = atlas.AddGlyphToAtlas('B', Glyph(5, 30), 0);
	ASSERT_TRUE(third);
	EXPECT_EQ(ToPixel(third->myUVRect[0]), 28);

	// Too wide for the rest of the row: the next row starts below the tallest glyph plus the gap.
	const std::optional<GlyphRecord> wide = atlas.AddGlyphToAtlas('C', Glyph(1000, 4), 0);
	ASSERT_TRUE(wide);
	EXPECT_EQ(ToPixel(wide->myUVRect[0]), 2);
	EXPECT_EQ(ToPixel(wide->myUVRect[1]), 2 + 30 + 7);
	EXPECT_EQ(ToPixel(wide->myUVRect[2]), 1002);
}

TEST(GlyphAtlasTest, AnOutlinedGlyphIsWhiteOverItsBlackBorderInARectangleGrownByTheOutline)
{
	GlyphAtlas atlas;
	RenderedGlyph glyph = Glyph(4, 4, 100);
	glyph.myOutline = Filled(8, 8, 150);
	const std::optional<GlyphRecord> record = atlas.AddGlyphToAtlas('o', glyph, 2);
	ASSERT_TRUE(record);
	EXPECT_EQ(record->myWidth, 8);
	EXPECT_EQ(record->myHeight, 8);
	EXPECT_EQ(ToPixel(record->myUVRect[2]) - ToPixel(record->myUVRect[0]), 8);

	// The border alone is black with its coverage as alpha; the glyph starts two pixels in and
	// keeps the stronger of the two alphas.
	EXPECT_EQ(PixelAt(atlas, 2, 2), (AtlasPixel{ 0, 0, 0, 150 }));
	EXPECT_EQ(PixelAt(atlas, 3, 3), (AtlasPixel{ 0, 0, 0, 150 }));
	EXPECT_EQ(PixelAt(atlas, 4, 4), (AtlasPixel{ 100, 100, 100, 100 | 150 }));
	EXPECT_EQ(PixelAt(atlas, 7, 7), (AtlasPixel{ 100, 100, 100, 100 | 150 }));
	EXPECT_EQ(PixelAt(atlas, 8, 8), (AtlasPixel{ 0, 0, 0, 150 }));
	EXPECT_EQ(PixelAt(atlas, 10, 10), AtlasPixel{});

	// The next glyph keeps the whole outlined rectangle clear of its own.
	const std::optional<GlyphRecord> next = atlas.AddGlyphToAtlas('p', glyph, 2);
	ASSERT_TRUE(next);
	EXPECT_EQ(ToPixel(next->myUVRect[0]), 2 + 8 + 8);
}

TEST(GlyphAtlasTest, ThickOutlinesDoNotReachIntoTheNeighboursRectangles)
{
	GlyphAtlas atlas;
	RenderedGlyph glyph = Glyph(10, 10);
	glyph.myOutline = Filled(22, 22, 255);
	std::vector<GlyphRecord> records;
	for (int count = 0; count < 200; ++count)
	{
		if (const std::optional<GlyphRecord> record = atlas.AddGlyphToAtlas('#', glyph, 6))
		{
			records.push_back(*record);
		}
	}
	ASSERT_GT(records.size(), 100u);
	for (std::size_t first = 0; first < records.size(); ++first)
	{
		for (std::size_t second = first + 1; second < records.size(); ++second)
		{
			const GlyphRecord& a = records[first];
			const GlyphRecord& b = records[second];
			const bool apart = a.myUVRect[2] <= b.myUVRect[0] || b.myUVRect[2] <= a.myUVRect[0] ||
				a.myUVRect[3] <= b.myUVRect[1] || b.myUVRect[3] <= a.myUVRect[1];
			ASSERT_TRUE(apart) << "glyphs " << first << " and " << second << " overlap";
		}
	}
}

TEST(GlyphAtlasTest, AGlyphThatDoesNotFitIsDroppedWithoutWritingAndASmallerOneStillFits)
{
	GlyphAtlas atlas;
	int placed = 0;
	while (atlas.AddGlyphToAtlas('#', Glyph(1000, 100), 0))
	{
		++placed;
	}
	// Rows of 100 pixels, 107 apart, from y = 2: nine of them end within the atlas.
	EXPECT_EQ(placed, 9);

	const std::vector<AtlasPixel> before = atlas.GetPixels();
	RenderedGlyph outlined = Glyph(50, 100);
	outlined.myOutline = Filled(60, 110, 255);
	EXPECT_FALSE(atlas.AddGlyphToAtlas('X', outlined, 5));
	EXPECT_FALSE(atlas.AddGlyphToAtlas('Y', Glyph(10, 100), 0));
	EXPECT_TRUE(atlas.GetPixels() == before) << "a dropped glyph changed the atlas";

	const std::optional<GlyphRecord> small = atlas.AddGlyphToAtlas('.', Glyph(10, 10), 0);
	ASSERT_TRUE(small);
	EXPECT_LE(small->myUVRect[3], 1.0f);
}

TEST(GlyphAtlasTest, AnOutlineLargerThanItsRectangleIsClippedAtTheAtlasEdges)
{
	GlyphAtlas atlas;
	// Rows of 100 pixels, 107 apart: the ninth ends at y = 958, so the tenth row starts at y = 965.
	for (int row = 0; row < 9; ++row)
	{
		ASSERT_TRUE(atlas.AddGlyphToAtlas('#', Glyph(1000, 100), 0));
	}
	// A last glyph whose rectangle ends exactly at the right and bottom edges, with a border
	// that FreeType made wider and taller than the rectangle.
	RenderedGlyph glyph = Glyph(1012, 49);
	glyph.myOutline = Filled(1030, 70, 255);
	const std::optional<GlyphRecord> record = atlas.AddGlyphToAtlas('W', glyph, 5);
	ASSERT_TRUE(record);
	EXPECT_FLOAT_EQ(record->myUVRect[2], 1.0f);
	EXPECT_FLOAT_EQ(record->myUVRect[3], 1.0f);
	EXPECT_EQ(PixelAt(atlas, ourSize - 1, ourSize - 1), (AtlasPixel{ 0, 0, 0, 255 }));
	// Nothing ran over the right edge into the start of the next rows.
	EXPECT_TRUE(AllClear(atlas, 0, 965, 2, ourSize));
}
