/*
 * Builds small cursor files in memory, has ReadCursorFile decode them, and checks the pixels, the
 * chosen picture or the error text. An Entry describes one picture in its stored form; BuildImage
 * turns it into a bitmap, BuildCursor puts a directory in front of one or more of them, and Pixel
 * picks a decoded pixel out of the result. The damage tests start from a good file built this way
 * and then alter or shorten it. The last test reads a real cursor from the data folder instead.
 */
#include <gtest/gtest.h>

#include "Platform/Window/CursorFile.h"

#include <cstdint>
#include <fstream>
#include <functional>
#include <iterator>
#include <string>
#include <vector>

namespace
{
	using Bytes = std::vector<std::uint8_t>;

	// Stores the low byte first: 0x1234 becomes 34 12. It overwrites bytes in place and does not
	// grow the vector, so the caller must have made room; bits above the sixteenth are dropped.
	void PutU16(Bytes& aBytes, std::size_t anOffset, std::uint32_t aValue)
	{
		aBytes[anOffset] = static_cast<std::uint8_t>(aValue);
		aBytes[anOffset + 1] = static_cast<std::uint8_t>(aValue >> 8);
	}

	void PutU32(Bytes& aBytes, std::size_t anOffset, std::uint32_t aValue)
	{
		PutU16(aBytes, anOffset, aValue & 0xFFFF);
		PutU16(aBytes, anOffset + 2, aValue >> 16);
	}

	// BuildImage copies these fields without checking them, so a test that changes the width,
	// height or depth must also resize the colours and the mask to match.
	struct Entry
	{
		int width;
		int height;
		int bitsPerPixel;
		int hotSpotX;
		int hotSpotY;
		Bytes palette;  // BGRA entries
		Bytes colours;  // stored rows, bottom row first, padded to 4 bytes
		Bytes mask;     // stored rows, bottom row first, padded to 4 bytes
	};

	Bytes BuildImage(const Entry& anEntry)
	{
		Bytes image(40, 0);
		PutU32(image, 0, 40);
		PutU32(image, 4, static_cast<std::uint32_t>(anEntry.width));
		// The header's height counts the colour rows and the mask rows together, so a picture 2
		// pixels high stores 4.
		PutU32(image, 8, static_cast<std::uint32_t>(anEntry.height * 2));
		PutU16(image, 12, 1);
		PutU16(image, 14, static_cast<std::uint32_t>(anEntry.bitsPerPixel));
		// Each palette entry takes 4 bytes: the monochrome picture's 8 bytes give 2, and a picture
		// without a palette gives 0.
		PutU32(image, 32, static_cast<std::uint32_t>(anEntry.palette.size() / 4));
		image.insert(image.end(), anEntry.palette.begin(), anEntry.palette.end());
		image.insert(image.end(), anEntry.colours.begin(), anEntry.colours.end());
		image.insert(image.end(), anEntry.mask.begin(), anEntry.mask.end());
		return image;
	}

	// Room for the 6-byte header and every 16-byte directory entry is reserved first, so appending
	// images does not shift anything already written.
	Bytes BuildCursor(const std::vector<Entry>& anEntries)
	{
		Bytes file(6 + 16 * anEntries.size(), 0);
		// Type 2 marks a cursor; the damage test below writes 1, an icon, here and expects a
		// refusal.
		PutU16(file, 2, 2);
		PutU16(file, 4, static_cast<std::uint32_t>(anEntries.size()));
		for (std::size_t index = 0; index < anEntries.size(); ++index)
		{
			const Entry& entry = anEntries[index];
			const Bytes image = BuildImage(entry);
			const std::size_t at = 6 + 16 * index;
			// The directory has one byte for each dimension, and 256 does not fit, so the format
			// stores it as 0.
			file[at] = static_cast<std::uint8_t>(entry.width == 256 ? 0 : entry.width);
			file[at + 1] = static_cast<std::uint8_t>(entry.height == 256 ? 0 : entry.height);
			PutU16(file, at + 4, static_cast<std::uint32_t>(entry.hotSpotX));
			PutU16(file, at + 6, static_cast<std::uint32_t>(entry.hotSpotY));
			PutU32(file, at + 8, static_cast<std::uint32_t>(image.size()));
			// Taken before the image is appended, the file's size is the image's offset: 6 + 16 =
			// 22 for a file with one entry.
			PutU32(file, at + 12, static_cast<std::uint32_t>(file.size()));
			file.insert(file.end(), image.begin(), image.end());
		}
		return file;
	}

	// 2 by 2, 32 bits: top row red (opaque) and green (half), bottom row blue (opaque) and clear.
	Entry TrueColourEntry()
	{
		// Stored pixels are blue, green, red, alpha, so 0, 0, 255, 255 is opaque red. Rows of 8
		// bytes need no padding, while each 1-bit mask row is padded to 4 bytes.
		return Entry{ 2, 2, 32, 1, 0, {},
			{ 255, 0, 0, 255, 0, 0, 0, 0, /* bottom row */ 0, 0, 255, 255, 0, 255, 0, 128 /* top row */ },
			{ 0, 0, 0, 0, 0, 0, 0, 0 } };
	}

	// 2 by 2, 1 bit: palette black and white; top row white, black; bottom row black, white (masked away).
	Entry MonochromeEntry()
	{
		// The highest bit is the leftmost pixel: 0b0100'0000 gives index 0 (black) on the left and
		// index 1 (white) on the right.
		return Entry{ 2, 2, 1, 0, 1, { 0, 0, 0, 0, 255, 255, 255, 0 },
			{ 0b0100'0000, 0, 0, 0, /* bottom */ 0b1000'0000, 0, 0, 0 /* top */ },
			{ 0b0100'0000, 0, 0, 0, /* bottom: right pixel masked */ 0, 0, 0, 0 } };
	}

	// Decoded pixels are red, green, blue, alpha from the top row down: in a picture 2 wide, (1,
	// 1) starts at (1 * 2 + 1) * 4 = 12. The coordinates must lie inside the picture.
	Bytes Pixel(const Platform::CursorImage& anImage, int anX, int aY)
	{
		const auto first = anImage.pixels.begin() + (aY * anImage.width + anX) * 4;
		return Bytes(first, first + 4);
	}
}

TEST(CursorFile, ReadsTrueColourWithAlphaTopRowFirstAndTheHotSpot)
{
	const Platform::CursorFileResult result = Platform::ReadCursorFile(BuildCursor({ TrueColourEntry() }));
	ASSERT_TRUE(result.image) << result.error;
	const Platform::CursorImage& image = *result.image;
	EXPECT_EQ(image.width, 2);
	EXPECT_EQ(image.height, 2);
	EXPECT_EQ(image.hotSpotX, 1);
	EXPECT_EQ(image.hotSpotY, 0);
	EXPECT_EQ(Pixel(image, 0, 0), (Bytes{ 255, 0, 0, 255 }));
	EXPECT_EQ(Pixel(image, 1, 0), (Bytes{ 0, 255, 0, 128 }));
	EXPECT_EQ(Pixel(image, 0, 1), (Bytes{ 0, 0, 255, 255 }));
	EXPECT_EQ(Pixel(image, 1, 1), (Bytes{ 0, 0, 0, 0 }));
}

TEST(CursorFile, ReadsPaletteImagesWithTheirMaskAsTransparency)
{
	// The high half of a byte is the left pixel, so 0x21 means index 2 (green), then index 1
	// (red).
	Entry fourBit{ 2, 1, 4, 0, 0, { 0, 0, 0, 0, 0, 0, 255, 0, 0, 255, 0, 0 }, { 0x21, 0, 0, 0 }, { 0, 0, 0, 0 } };
	Entry eightBit{ 1, 1, 8, 0, 0, { 0, 0, 0, 0, 9, 8, 7, 0 }, { 1, 0, 0, 0 }, { 0, 0, 0, 0 } };
	// Three colour bytes and one byte of padding. The mask bit is set, so the pixel must lose its
	// colour as well as its alpha.
	Entry twentyFour{ 1, 1, 24, 0, 0, {}, { 30, 20, 10, 0 }, { 0b1000'0000, 0, 0, 0 } };

	Platform::CursorFileResult result = Platform::ReadCursorFile(BuildCursor({ MonochromeEntry() }));
	ASSERT_TRUE(result.image) << result.error;
	EXPECT_EQ(Pixel(*result.image, 0, 0), (Bytes{ 255, 255, 255, 255 }));
	EXPECT_EQ(Pixel(*result.image, 1, 0), (Bytes{ 0, 0, 0, 255 }));
	EXPECT_EQ(Pixel(*result.image, 0, 1), (Bytes{ 0, 0, 0, 255 }));
	// The palette makes this pixel white, but its mask bit clears all four bytes.
	EXPECT_EQ(Pixel(*result.image, 1, 1), (Bytes{ 0, 0, 0, 0 }));

	result = Platform::ReadCursorFile(BuildCursor({ fourBit }));
	ASSERT_TRUE(result.image) << result.error;
	EXPECT_EQ(Pixel(*result.image, 0, 0), (Bytes{ 0, 255, 0, 255 }));
	EXPECT_EQ(Pixel(*result.image, 1, 0), (Bytes{ 255, 0, 0, 255 }));

	result = Platform::ReadCursorFile(BuildCursor({ eightBit }));
	ASSERT_TRUE(result.image) << result.error;
	EXPECT_EQ(Pixel(*result.image, 0, 0), (Bytes{ 7, 8, 9, 255 }));

	result = Platform::ReadCursorFile(BuildCursor({ twentyFour }));
	ASSERT_TRUE(result.image) << result.error;
	EXPECT_EQ(Pixel(*result.image, 0, 0), (Bytes{ 0, 0, 0, 0 })) << "masked away";
}

TEST(CursorFile, PicksTheEntryNearest32PixelsAndAcceptsA32BitImageWithoutMask)
{
	// The widths 64, 30 and 2 lie 32, 2 and 30 away from 32. The winner is neither first nor
	// largest nor last, so a simpler choice would fail.
	Entry large = TrueColourEntry();
	large.width = 64;
	large.height = 1;
	large.colours.assign(64 * 4, 200);
	large.mask.assign(8, 0);
	Entry medium = MonochromeEntry();
	medium.width = 30;
	medium.height = 1;
	// The monochrome entry's hot spot is in row 1, which a picture one row high does not have.
	medium.hotSpotY = 0;
	medium.colours.assign(4, 0);
	medium.mask.assign(4, 0);
	const Platform::CursorFileResult result = Platform::ReadCursorFile(BuildCursor({ large, medium, TrueColourEntry() }));
	ASSERT_TRUE(result.image) << result.error;
	EXPECT_EQ(result.image->width, 30);

	Entry withoutMask = TrueColourEntry();
	withoutMask.mask.clear();
	const Platform::CursorFileResult unmasked = Platform::ReadCursorFile(BuildCursor({ withoutMask }));
	ASSERT_TRUE(unmasked.image) << unmasked.error;
	EXPECT_EQ(Pixel(*unmasked.image, 1, 0), (Bytes{ 0, 255, 0, 128 }));
}

TEST(CursorFile, DamagedFilesGiveAnErrorAndNoImage)
{
	const Bytes good = BuildCursor({ MonochromeEntry() });
	// Offsets in a file with one entry: the directory entry follows the 6-byte file header, and
	// the bitmap header follows at 6 + 16.
	constexpr std::size_t entry = 6;
	constexpr std::size_t header = 22;

	// The error is a fragment that the message must contain, not the whole message.
	struct Damage
	{
		std::string name;
		std::function<void(Bytes&)> apply;
		std::string error;
	};
	// Each row aims at one check. Cutting off the mask also lowers the stored image size, or the
	// image would count as outside the file. The height 0xFFFFFFFC is -4 when signed, and 3 cannot
	// be halved between colours and mask. A palette count of 0 at 8 bits stands for all 256
	// entries, 1024 bytes that the file lacks.
	const std::vector<Damage> damages{
		{ "empty", [](Bytes& aFile) { aFile.clear(); }, "too short" },
		{ "icon, not cursor", [](Bytes& aFile) { PutU16(aFile, 2, 1); }, "not a cursor" },
		{ "reserved field set", [](Bytes& aFile) { PutU16(aFile, 0, 1); }, "not a cursor" },
		{ "no entries", [](Bytes& aFile) { PutU16(aFile, 4, 0); }, "no image" },
		{ "directory past the end", [](Bytes& aFile) { PutU16(aFile, 4, 1000); }, "directory" },
		{ "image offset past the end", [](Bytes& aFile) { PutU32(aFile, entry + 12, 0xFFFFFFF0); }, "outside the file" },
		{ "image size past the end", [](Bytes& aFile) { PutU32(aFile, entry + 8, 0xFFFFFFFF); }, "outside the file" },
		{ "image shorter than its header", [](Bytes& aFile) { PutU32(aFile, entry + 8, 12); }, "header is truncated" },
		{ "header size 0", [](Bytes& aFile) { PutU32(aFile, header, 0); }, "header size" },
		{ "header size past the image", [](Bytes& aFile) { PutU32(aFile, header, 100000); }, "header size" },
		{ "width 0", [](Bytes& aFile) { PutU32(aFile, header + 4, 0); }, "size is invalid" },
		{ "width huge", [](Bytes& aFile) { PutU32(aFile, header + 4, 0x7FFFFFFF); }, "size is invalid" },
		{ "height negative", [](Bytes& aFile) { PutU32(aFile, header + 8, 0xFFFFFFFC); }, "size is invalid" },
		{ "height odd", [](Bytes& aFile) { PutU32(aFile, header + 8, 3); }, "size is invalid" },
		{ "height huge", [](Bytes& aFile) { PutU32(aFile, header + 8, 4000); }, "size is invalid" },
		{ "two planes", [](Bytes& aFile) { PutU16(aFile, header + 12, 2); }, "plane" },
		{ "3 bits per pixel", [](Bytes& aFile) { PutU16(aFile, header + 14, 3); }, "colour depth" },
		{ "run-length compressed", [](Bytes& aFile) { PutU32(aFile, header + 16, 1); }, "compressed" },
		{ "palette larger than the depth allows", [](Bytes& aFile) { PutU32(aFile, header + 32, 3); }, "palette size" },
		{ "one palette entry, pixel refers to the second", [](Bytes& aFile) { PutU32(aFile, header + 32, 1); }, "palette" },
		{ "more palette entries than the file has", [](Bytes& aFile) { PutU16(aFile, header + 14, 8); PutU32(aFile, header + 32, 0); }, "truncated" },
		{ "hot spot outside", [](Bytes& aFile) { PutU16(aFile, entry + 4, 2); }, "hot spot" },
		{ "mask cut off", [](Bytes& aFile) { aFile.pop_back(); PutU32(aFile, entry + 8, static_cast<std::uint32_t>(aFile.size() - header)); }, "truncated" },
		{ "PNG image", [](Bytes& aFile) { aFile[header] = 0x89; aFile[header + 1] = 'P'; aFile[header + 2] = 'N'; aFile[header + 3] = 'G'; }, "PNG" },
	};
	for (const Damage& damage : damages)
	{
		SCOPED_TRACE(damage.name);
		// A fresh copy for each row keeps damages from adding up.
		Bytes file = good;
		damage.apply(file);
		const Platform::CursorFileResult result = Platform::ReadCursorFile(file);
		EXPECT_FALSE(result.image);
		EXPECT_NE(result.error.find(damage.error), std::string::npos) << result.error;
	}
}

TEST(CursorFile, EveryTruncationOfAGoodFileIsRefusedWithoutReadingPastIt)
{
	for (const Entry& entry : { TrueColourEntry(), MonochromeEntry() })
	{
		const Bytes good = BuildCursor({ entry });
		// Both files are 86 bytes long. Cut to 78, the true colour one lacks just its mask, yet it
		// is refused, unlike the maskless file above: its directory entry still promises 64 bytes
		// from offset 22.
		for (std::size_t length = 0; length < good.size(); ++length)
		{
			// A copy of exactly that length, so that a read past it is caught by the address sanitizer.
			const Bytes truncated(good.begin(), good.begin() + static_cast<std::ptrdiff_t>(length));
			const Platform::CursorFileResult result = Platform::ReadCursorFile(truncated);
			EXPECT_FALSE(result.image) << "length " << length;
			EXPECT_FALSE(result.error.empty()) << "length " << length;
		}
		// The whole file is accepted, so the refusals above come from the missing bytes.
		EXPECT_TRUE(Platform::ReadCursorFile(good).image);
	}
}

// The game's own cursor, as Tools/make-cursor.py writes it: an arrow with its hot spot at the tip.
TEST(CursorFile, TheShippedCursorIsAnArrowPointingFromItsHotSpot)
{
	std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/Sprites/cursor.cur", std::ios::binary);
	// The extra parentheses keep this from being parsed as a function declaration. A file that
	// cannot be opened gives no bytes, and the assertion below then fails.
	const Bytes data((std::istreambuf_iterator<char>(file)), std::istreambuf_iterator<char>());
	const Platform::CursorFileResult result = Platform::ReadCursorFile(data);
	ASSERT_TRUE(result.image) << result.error;
	const Platform::CursorImage& image = *result.image;
	EXPECT_EQ(image.width, 32);
	EXPECT_EQ(image.height, 32);
	EXPECT_EQ(image.hotSpotX, 0);
	EXPECT_EQ(image.hotSpotY, 0);
	EXPECT_EQ(Pixel(image, 0, 0), (Bytes{ 0, 0, 0, 255 })) << "the tip";
	// This pixel and the next checked one mirror each other across the diagonal, so swapped axes
	// would show.
	EXPECT_EQ(Pixel(image, 1, 5), (Bytes{ 255, 255, 255, 255 })) << "inside";
	EXPECT_EQ(Pixel(image, 5, 1), (Bytes{ 0, 0, 0, 0 })) << "beside";
	EXPECT_EQ(Pixel(image, 31, 31), (Bytes{ 0, 0, 0, 0 })) << "the far corner";
}
