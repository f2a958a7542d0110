/*
 * Checks the glyph records and the 1024 by 1024 atlas that the font loader makes from font files.
 * The fixture opens one FreeType library per test, and its Load passes that library on and keeps
 * the error text of the latest call. Good fonts are checked for sizes, advances and outline
 * pixels. Damaged ones are written to a temporary folder first and must give either no font and a
 * reason or, where a cut font still loads, records that stay inside the atlas.
 */
#include <gtest/gtest.h>

#include "Engine/brin/text/FontLoader.h"
#include "TemporaryFolder.h"

#include <fstream>
#include <iterator>

namespace
{
	const std::string ourRegularFont = TARNWICK_DATA_DIR "/Fonts/Bremen Regular.ttf";
	const std::string ourBlackFont = TARNWICK_DATA_DIR "/Fonts/Amboy Black.otf";

	// Binary mode keeps the bytes unchanged on Windows too. A file that cannot be opened gives an
	// empty string, not an error.
	std::string ReadFile(const std::string& aPath)
	{
		std::ifstream file(aPath, std::ios::binary);
		return std::string(std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>());
	}

	// What every record of a font may hold: a rectangle inside the atlas of the record's size.
	void ExpectRecordsInsideTheAtlas(const Vesk::InternalTextAndFontData& aFont)
	{
		for (std::size_t code = 0; code < aFont.myGlyphs.size(); ++code)
		{
			const Vesk::GlyphRecord& glyph = aFont.myGlyphs[code];
			// The rectangle is left, top, right, bottom as fractions of the atlas, so a glyph 16
			// pixels wide spans 16 / 1024 = 0.015625. A record without pixels passes with an empty
			// rectangle.
			const float* rect = glyph.myUVRect;
			// A failed ASSERT leaves this helper only; the calling test carries on.
			ASSERT_TRUE(rect[0] >= 0.0f && rect[1] >= 0.0f && rect[2] <= 1.0f && rect[3] <= 1.0f) << "code " << code;
			ASSERT_NEAR((rect[2] - rect[0]) * 1024.0f, glyph.myWidth, 1e-3f) << "code " << code;
			ASSERT_NEAR((rect[3] - rect[1]) * 1024.0f, glyph.myHeight, 1e-3f) << "code " << code;
		}
	}
}

// Fonts a test holds in local variables are destroyed when its body ends, before the destructor
// here closes the library.
class FontLoaderTest : public testing::Test
{
protected:
	FontLoaderTest() { EXPECT_EQ(FT_Init_FreeType(&myLibrary), 0); }
	~FontLoaderTest() override { FT_Done_FreeType(myLibrary); }

	std::unique_ptr<Vesk::InternalTextAndFontData> Load(const std::string& aPath, uint32_t aSize, uint8_t anOutline)
	{
		// Cleared first, so that any text found afterwards belongs to this call.
		myError.clear();
		return Vesk::LoadFontGlyphs(myLibrary, aPath, aSize, anOutline, myError);
	}

	FT_Library myLibrary = nullptr;
	std::string myError;
};

TEST_F(FontLoaderTest, TheTrueTypeAndTheOpenTypeFontGiveAGlyphForEveryPrintableCharacter)
{
	for (const std::string& path : { ourRegularFont, ourBlackFont })
	{
		SCOPED_TRACE(path);
		const std::unique_ptr<Vesk::InternalTextAndFontData> font = Load(path, 24, 0);
		ASSERT_NE(font, nullptr) << myError;
		EXPECT_EQ(font->myFontSize, 24u);
		EXPECT_EQ(font->myAtlasPixels.size(), 1024u * 1024u);
		EXPECT_GT(font->mySpaceExtra, 0);
		// The range starts after the space, which has no pixels but must still move the pen and is
		// checked separately below.
		for (int code = '!'; code <= '~'; ++code)
		{
			const Vesk::GlyphRecord& glyph = font->myGlyphs[static_cast<std::size_t>(code)];
			EXPECT_EQ(glyph.myCharacter, code);
			EXPECT_GT(glyph.myWidth, 0) << static_cast<char>(code);
			EXPECT_GT(glyph.myHeight, 0) << static_cast<char>(code);
			EXPECT_GT(glyph.myAdvanceX, 0) << static_cast<char>(code);
		}
		const Vesk::GlyphRecord& space = font->myGlyphs[' '];
		EXPECT_EQ(space.myWidth, 0);
		EXPECT_GT(space.myAdvanceX, 0);
		// Control characters keep an empty record, with no character and no advance.
		for (int code = 0; code < ' '; ++code)
		{
			EXPECT_EQ(font->myGlyphs[static_cast<std::size_t>(code)].myCharacter, 0) << code;
			EXPECT_EQ(font->myGlyphs[static_cast<std::size_t>(code)].myAdvanceX, 0) << code;
		}
		ExpectRecordsInsideTheAtlas(*font);
	}
}

TEST_F(FontLoaderTest, SizesArePointsAtOneHundredDotsPerInch)
{
	// The regular font's capitals are 1462 of its 2048 units per em tall; 72 points at 100 dots per
	// inch are 100 pixels per em.
	const std::unique_ptr<Vesk::InternalTextAndFontData> large = Load(ourRegularFont, 72, 0);
	const std::unique_ptr<Vesk::InternalTextAndFontData> small = Load(ourRegularFont, 36, 0);
	ASSERT_NE(large, nullptr);
	ASSERT_NE(small, nullptr);
	// At 100 pixels per em the capitals are 1462 / 2048 * 100 = 71.4 pixels tall, and at 36 points
	// half of that, 35.7. The tolerances leave room for rounding to whole pixels.
	EXPECT_NEAR(large->myGlyphs['H'].myBearingY, 71.4, 1.0);
	EXPECT_NEAR(large->myGlyphs['H'].myHeight, 71.4, 1.5);
	EXPECT_NEAR(small->myGlyphs['H'].myHeight, 35.7, 1.5);
}

TEST_F(FontLoaderTest, AnOutlineGrowsEveryGlyphRectangleByTwiceItsThicknessAroundTheSameGlyph)
{
	const std::unique_ptr<Vesk::InternalTextAndFontData> plain = Load(ourBlackFont, 30, 0);
	const std::unique_ptr<Vesk::InternalTextAndFontData> outlined = Load(ourBlackFont, 30, 2);
	ASSERT_NE(plain, nullptr);
	ASSERT_NE(outlined, nullptr);
	for (int code = '!'; code <= '~'; ++code)
	{
		const std::size_t index = static_cast<std::size_t>(code);
		// An outline of 2 adds two pixels on each side, so 4 in each direction. The advance stays
		// the same, so outlined text is spaced like plain text.
		EXPECT_EQ(outlined->myGlyphs[index].myWidth, plain->myGlyphs[index].myWidth + 4) << static_cast<char>(code);
		EXPECT_EQ(outlined->myGlyphs[index].myHeight, plain->myGlyphs[index].myHeight + 4) << static_cast<char>(code);
		EXPECT_EQ(outlined->myGlyphs[index].myAdvanceX, plain->myGlyphs[index].myAdvanceX) << static_cast<char>(code);
	}
	ExpectRecordsInsideTheAtlas(*outlined);

	// Inside the rectangle of 'I' the border is black and the glyph white; the plain atlas has no black.
	const Vesk::GlyphRecord& glyph = outlined->myGlyphs['I'];
	// Fractions times 1024 give the pixel position, and the atlas holds rows of 1024 pixels, hence
	// the index y * 1024 + x below.
	const int left = static_cast<int>(glyph.myUVRect[0] * 1024.0f);
	const int top = static_cast<int>(glyph.myUVRect[1] * 1024.0f);
	int black = 0;
	int white = 0;
	for (int y = top; y < top + glyph.myHeight; ++y)
	{
		for (int x = left; x < left + glyph.myWidth; ++x)
		{
			const Vesk::AtlasPixel& pixel = outlined->myAtlasPixels[static_cast<std::size_t>(y) * 1024 + static_cast<std::size_t>(x)];
			// Alpha has to be checked as well, because an empty transparent pixel may also have a
			// red value of 0.
			black += pixel.r == 0 && pixel.a == 255 ? 1 : 0;
			white += pixel.r == 255 ? 1 : 0;
		}
	}
	// A border two pixels thick down both sides of the stem gives about four black pixels a row;
	// asking for more than two leaves room for soft edges.
	EXPECT_GT(black, 2 * glyph.myHeight);
	EXPECT_GT(white, glyph.myHeight);
	for (const Vesk::AtlasPixel& pixel : plain->myAtlasPixels)
	{
		// With all four channels equal, a pixel cannot be black and opaque at once.
		ASSERT_TRUE(pixel.r == pixel.g && pixel.r == pixel.b && pixel.r == pixel.a);
	}
}

TEST_F(FontLoaderTest, ABadFontFileGivesNoFontAndSaysWhy)
{
	const std::string font = ReadFile(ourRegularFont);
	// Also stops the test if the font could not be read, since the cases below are cut from its
	// bytes.
	ASSERT_GT(font.size(), 100000u);
	std::string scrambled = font;
	// The first 12 bytes, the header of a TrueType file, stay intact, so the damage lies in what
	// follows it. XOR with a value other than 0 changes each byte it touches.
	for (std::size_t index = 12; index < scrambled.size(); index += 7)
	{
		scrambled[index] = static_cast<char>(scrambled[index] ^ 0x5A);
	}
	struct Case
	{
		const char* name;
		std::string content;
	};
	const Case cases[] = {
		{ "empty", "" },
		{ "text", "This is not a font.\n" },
		{ "header only", font.substr(0, 12) },
		{ "cut in the table directory", font.substr(0, 100) },
		{ "scrambled tables", scrambled },
	};
	const TemporaryFolder folder;
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		const std::string path = folder.Write(std::string(testCase.name) + ".ttf", testCase.content).string();
		EXPECT_EQ(Load(path, 20, 1), nullptr);
		EXPECT_FALSE(myError.empty());
	}
	EXPECT_EQ(Load(folder.GetPath().string() + "/missing.ttf", 20, 0), nullptr);
	EXPECT_NE(myError.find("FreeType cannot read it as a font"), std::string::npos) << myError;
	// The file itself is good here, so the failure comes from the size request and its message
	// must differ from the one for an unreadable file.
	EXPECT_EQ(Load(ourRegularFont, 0x7FFFFFFF, 0), nullptr);
	EXPECT_NE(myError.find("FreeType cannot size it"), std::string::npos) << myError;
}

TEST_F(FontLoaderTest, AFontCutShortDrawsWhatItCanWithinTheAtlas)
{
	const std::string font = ReadFile(ourBlackFont);
	const TemporaryFolder folder;
	// The cuts run from a quarter of the file to one byte short of the whole. Either outcome is
	// accepted for each, a font with valid records or none with a reason, because how much
	// FreeType can still use depends on where the cut falls.
	for (const std::size_t length : { font.size() / 4, font.size() / 2, font.size() * 3 / 4, font.size() - 1 })
	{
		SCOPED_TRACE(testing::Message() << length << " of " << font.size() << " bytes");
		const std::string path = folder.Write("cut.otf", font.substr(0, length)).string();
		if (const std::unique_ptr<Vesk::InternalTextAndFontData> loaded = Load(path, 40, 3))
		{
			ExpectRecordsInsideTheAtlas(*loaded);
		}
		else
		{
			EXPECT_FALSE(myError.empty());
		}
	}
}
