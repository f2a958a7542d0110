#include <gtest/gtest.h>

#include "Engine/brin/text/TextMetrics.h"
#include "SyntheticFont.h"

TEST(TextMetricsTest, WidthAndHeightFollowThePenOverGlyphsSpacesAndLines)
{
	struct Case
	{
		const char* text;
		float scale;
		float width;
		float height;
	};
	// 'A': width 10, height 12, advance 11, bearing (1, 12). 'g': 9 by 14, advance 10, bearing (0, 10).
	// A space advances 4 plus the space extra of 2. Lines go down by the tallest glyph so far plus 6.
	const Case cases[] = {
		{ "", 1.0f, 0.0f, 0.0f },
		{ "A", 1.0f, 11.0f, 24.0f },
		{ "AA", 1.0f, 22.0f, 24.0f },
		{ "A A", 1.0f, 28.0f, 24.0f },
		{ "Ag", 1.0f, 20.0f, 24.0f },
		// A second line of the same glyphs is as wide and lies lower, so it adds nothing.
		{ "AA\nAA", 1.0f, 22.0f, 24.0f },
		{ "A\nAAA", 1.0f, 33.0f, 24.0f },
		// Positions scale, the added glyph sizes do not.
		{ "AA", 2.0f, 34.0f, 36.0f },
		{ "A A", 0.5f, 19.0f, 18.0f },
		// A byte without a glyph is an empty glyph at the pen that advances nothing.
		{ "A\x80" "A", 1.0f, 22.0f, 24.0f },
		{ "\xC3\xA9", 1.0f, 0.0f, 0.0f },
	};
	const std::unique_ptr<Vesk::InternalTextAndFontData> font = MakeSyntheticFont();
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testing::Message() << '"' << testCase.text << "\" at scale " << testCase.scale);
		EXPECT_NEAR(Vesk::MeasureTextWidth(*font, testCase.text, testCase.scale), testCase.width, 1e-4f);
		EXPECT_NEAR(Vesk::MeasureTextHeight(*font, testCase.text, testCase.scale), testCase.height, 1e-4f);
	}
}

TEST(TextMetricsTest, ATallerGlyphOnALowerLineRaisesTheHeightOnlyPastTheLinesAbove)
{
	const std::unique_ptr<Vesk::InternalTextAndFontData> font = MakeSyntheticFont();
	Vesk::GlyphRecord& tall = font->myGlyphs['T'];
	tall = Vesk::GlyphRecord{ {}, 4, 60, 5, 0, 0, 60, 'T' };
	// The first line is 'A' (tallest 12): the second starts 18 lower, where 'T' reaches 60 + 60 - 18.
	EXPECT_FLOAT_EQ(Vesk::MeasureTextHeight(*font, "A\nT", 1.0f), 102.0f);
	// Once 'T' was met, every later line is 66 lower than the one before.
	EXPECT_FLOAT_EQ(Vesk::MeasureTextHeight(*font, "T\nA\nA", 1.0f), 120.0f);
	EXPECT_FLOAT_EQ(Vesk::MeasureTextWidth(*font, "T\nA\nA", 1.0f), 11.0f);
}
