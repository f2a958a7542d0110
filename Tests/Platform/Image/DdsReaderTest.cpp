/*
 * Feeds DDS files to the reader and checks the format, level sizes and bytes it returns, or the
 * reason it gives for refusing. Good input comes from fixtures on disk; bad input is mostly made
 * in memory by cutting a fixture short or overwriting one 32-bit header field. Block-compressed
 * levels are expected to come back still compressed, so a software decoder in the test support
 * turns single texels into colours for comparison. The shipped error texture gets a check of its
 * own at the end.
 */
#include "ImageTestSupport.h"

#include "Platform/Image/DdsReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	// Four bytes of signature and a 124-byte header. In files with the extended header that header
	// starts here instead, and pixel data follows after its 20 bytes.
	constexpr std::size_t LegacyDataOffset = 128;
	constexpr std::size_t ExtendedHeaderOffset = 128;

	// Offsets of header fields from the file's start.
	constexpr std::size_t HeaderSizeField = 4;
	constexpr std::size_t FlagsField = 8;
	constexpr std::size_t HeightField = 12;
	constexpr std::size_t WidthField = 16;
	constexpr std::size_t MipCountField = 28;
	constexpr std::size_t PixelFormatSizeField = 76;
	constexpr std::size_t PixelFormatFlagsField = 80;
	constexpr std::size_t FourCCField = 84;
	// The channel masks come straight after this field, so BitCountField + 4 is the red mask.
	constexpr std::size_t BitCountField = 88;
	constexpr std::size_t Caps2Field = 112;
	// This field and the three after it exist only in the dx10_ fixtures. In the others the same
	// offsets are already pixel data.
	constexpr std::size_t DxgiFormatField = ExtendedHeaderOffset;
	constexpr std::size_t DimensionField = ExtendedHeaderOffset + 4;
	constexpr std::size_t MiscFlagField = ExtendedHeaderOffset + 8;
	constexpr std::size_t ArraySizeField = ExtendedHeaderOffset + 12;

	// Used by the truncation test, which needs files that end exactly with their last level. A
	// fixture with spare bytes at the end would still load when cut slightly and fail that test.
	const std::vector<std::string> ourDdsFixtures = { "bc1_mips.dds", "bc3.dds", "bc1_odd_size.dds", "rgba_masks.dds",
		"bgra_masks.dds", "bgrx_masks.dds", "dx10_bc7_srgb.dds", "dx10_rgba_3x3.dds" };

	Platform::DecodedImage ReadDdsFixture(const std::string& aName, bool aForceSrgb = false)
	{
		const Platform::ImageResult result = Platform::ReadDds(ImageTestSupport::DataPath(aName), aForceSrgb);
		EXPECT_TRUE(result.image) << aName << ": " << result.error;
		// A failed read gives an empty image, so the caller's checks fail in the ordinary way
		// instead of dereferencing an empty optional.
		return result.image.value_or(Platform::DecodedImage{});
	}

	// What one level should measure. For block-compressed formats rowPitch is the size of a row of
	// blocks, and byteCount is that times the number of block rows.
	struct LevelShape
	{
		std::uint32_t width;
		std::uint32_t height;
		std::uint32_t rowPitch;
		std::size_t byteCount;
	};

	void ExpectLevels(const Platform::DecodedImage& anImage, const std::vector<LevelShape>& aShapes)
	{
		// Stops the loop from indexing past the shorter list. It leaves this helper only; the
		// calling test continues.
		ASSERT_EQ(anImage.mips.size(), aShapes.size());
		for (std::size_t level = 0; level < aShapes.size(); ++level)
		{
			SCOPED_TRACE("level " + std::to_string(level));
			EXPECT_EQ(anImage.mips[level].width, aShapes[level].width);
			EXPECT_EQ(anImage.mips[level].height, aShapes[level].height);
			EXPECT_EQ(anImage.mips[level].rowPitch, aShapes[level].rowPitch);
			EXPECT_EQ(anImage.mips[level].bytes.size(), aShapes[level].byteCount);
		}
	}
}

TEST(DdsReader, ReadsBc1MipChainAsTheFileStoresIt)
{
	const Platform::DecodedImage image = ReadDdsFixture("bc1_mips.dds");
	EXPECT_EQ(image.format, DXGI_FORMAT_BC1_UNORM);
	EXPECT_EQ(image.width, 8u);
	EXPECT_EQ(image.height, 8u);
	EXPECT_FALSE(image.IsSrgb());
	// BC1 stores 4 by 4 texels in 8 bytes. The 8 by 8 level has two blocks per row, 16 bytes, and
	// two rows, 32. Levels of 2 and 1 still need a whole block.
	ExpectLevels(image, { { 8, 8, 16, 32 }, { 4, 4, 8, 8 }, { 2, 2, 8, 8 }, { 1, 1, 8, 8 } });

	// The blocks reach the texture untouched: the GPU decodes them.
	const ImageTestSupport::Bytes file = ImageTestSupport::LoadData("bc1_mips.dds");
	// Levels lie back to back, largest first, so the offset goes 128, 160, 168, 176 and ends at
	// 184, the file's size.
	std::size_t offset = LegacyDataOffset;
	for (const Platform::MipLevel& level : image.mips)
	{
		EXPECT_EQ(level.bytes, ImageTestSupport::Bytes(file.begin() + static_cast<std::ptrdiff_t>(offset),
			file.begin() + static_cast<std::ptrdiff_t>(offset + level.bytes.size())));
		offset += level.bytes.size();
	}
	// Nothing may be left over: the levels account for the whole file after the header.
	EXPECT_EQ(offset, file.size());
}

TEST(DdsReader, Bc1TexelsDecodeToTheColoursTheFixtureEncodes)
{
	struct Case
	{
		std::size_t level;
		std::uint32_t x;
		std::uint32_t y;
		ImageTestSupport::Rgba colour;
	};
	// Compared exactly, as the decoder is software with fixed rounding: the grey halfway between 0
	// and 255 is cut to 127. Coordinates count within the level, so x from 4 to 7 in level 0 falls
	// in the second block of its row.
	const std::vector<Case> cases = {
		{ 0, 0, 0, { 255, 0, 0, 255 } },     // four-colour block: end points red and blue
		{ 0, 1, 0, { 0, 0, 255, 255 } },
		{ 0, 2, 0, { 170, 0, 85, 255 } },
		{ 0, 3, 0, { 85, 0, 170, 255 } },
		{ 0, 3, 3, { 255, 0, 0, 255 } },
		{ 0, 4, 0, { 0, 0, 0, 255 } },       // three-colour block: black, white, grey, transparent
		{ 0, 5, 0, { 255, 255, 255, 255 } },
		{ 0, 6, 0, { 127, 127, 127, 255 } },
		{ 0, 7, 0, { 0, 0, 0, 0 } },
		{ 0, 0, 4, { 0, 255, 0, 255 } },
		{ 0, 7, 7, { 0, 255, 255, 255 } },
		{ 1, 3, 3, { 255, 0, 0, 255 } },
		{ 2, 1, 1, { 0, 255, 0, 255 } },
		{ 3, 0, 0, { 0, 0, 255, 255 } },
	};
	const Platform::DecodedImage image = ReadDdsFixture("bc1_mips.dds");
	// DecodeTexel is given levels up to 3, so a shorter chain has to stop the test here.
	ASSERT_EQ(image.mips.size(), 4u);
	for (const Case& test : cases)
	{
		EXPECT_EQ(ImageTestSupport::BlockDecoder::DecodeTexel(image, test.level, test.x, test.y), test.colour)
			<< "level " << test.level << " at " << test.x << ", " << test.y;
	}
}

TEST(DdsReader, Bc3TexelsDecodeWithTheirAlphaBlocks)
{
	const Platform::DecodedImage image = ReadDdsFixture("bc3.dds");
	EXPECT_EQ(image.format, DXGI_FORMAT_BC3_UNORM);
	// BC3 blocks take 16 bytes, twice those of BC1: two blocks side by side make 32, in a single
	// row.
	ExpectLevels(image, { { 8, 4, 32, 32 } });

	// Six sevenths of 255 is 218.57, cut to 218, and one seventh is 36. The second block has alpha
	// in fifths, which gives 51, and its colour 85 is a third of 255.
	const std::vector<std::pair<std::uint32_t, ImageTestSupport::Rgba>> firstRow = {
		{ 0, { 255, 255, 255, 255 } }, { 1, { 255, 255, 255, 0 } }, { 2, { 255, 255, 255, 218 } },
		{ 3, { 255, 255, 255, 36 } }, { 4, { 85, 0, 0, 0 } }, { 5, { 85, 0, 0, 255 } }, { 6, { 85, 0, 0, 51 } },
		{ 7, { 85, 0, 0, 0 } } };
	for (const auto& [x, colour] : firstRow)
	{
		EXPECT_EQ(ImageTestSupport::BlockDecoder::DecodeTexel(image, 0, x, 0), colour) << "at x " << x;
	}
}

TEST(DdsReader, MeasuresBlocksOfSidesThatAreNotMultiplesOfFour)
{
	const Platform::DecodedImage image = ReadDdsFixture("bc1_odd_size.dds");
	EXPECT_EQ(image.width, 5u);
	EXPECT_EQ(image.height, 3u);
	// Blocks are rounded up: 5 texels need two blocks, 16 bytes, and 3 rows need one block row.
	// Sides are halved rounding down but not below 1, so 5 by 3 is followed by 2 by 1 and 1 by 1.
	ExpectLevels(image, { { 5, 3, 16, 16 }, { 2, 1, 8, 8 }, { 1, 1, 8, 8 } });

	const Platform::DecodedImage pixels = ReadDdsFixture("dx10_rgba_3x3.dds");
	EXPECT_EQ(pixels.format, DXGI_FORMAT_R8G8B8A8_UNORM);
	// Uncompressed pixels take 4 bytes each: 3 by 4 is a pitch of 12, and three rows make 36 with
	// no padding.
	ExpectLevels(pixels, { { 3, 3, 12, 36 }, { 1, 1, 4, 4 } });
	// The extra parentheses keep the macro from splitting its arguments at the commas inside the
	// braces.
	EXPECT_EQ(pixels.mips[1].bytes, (ImageTestSupport::Bytes{ 1, 2, 3, 4 }));
}

TEST(DdsReader, ReadsThirtyTwoBitPixelsInTheirStoredOrder)
{
	const Platform::DecodedImage rgba = ReadDdsFixture("rgba_masks.dds");
	EXPECT_EQ(rgba.format, DXGI_FORMAT_R8G8B8A8_UNORM);
	ASSERT_EQ(rgba.mips.size(), 2u);
	EXPECT_EQ(ImageTestSupport::PixelAt(rgba.mips[0], 0, 0), (ImageTestSupport::Rgba{ 255, 0, 0, 255 }));
	EXPECT_EQ(ImageTestSupport::PixelAt(rgba.mips[0], 1, 0), (ImageTestSupport::Rgba{ 0, 255, 0, 128 }));
	EXPECT_EQ(ImageTestSupport::PixelAt(rgba.mips[0], 1, 1), (ImageTestSupport::Rgba{ 0, 0, 0, 0 }));
	// Values that differ in each channel, so a swap of any two would show.
	EXPECT_EQ(ImageTestSupport::PixelAt(rgba.mips[1], 0, 0), (ImageTestSupport::Rgba{ 9, 8, 7, 6 }));

	const Platform::DecodedImage bgra = ReadDdsFixture("bgra_masks.dds");
	EXPECT_EQ(bgra.format, DXGI_FORMAT_B8G8R8A8_UNORM);
	ASSERT_EQ(bgra.mips.size(), 1u);
	// Blue is stored first in this format, so these bytes are opaque red. The reader names the
	// order in the format rather than swapping bytes.
	EXPECT_EQ(ImageTestSupport::PixelAt(bgra.mips[0], 0, 0), (ImageTestSupport::Rgba{ 0, 0, 255, 255 }));
	EXPECT_EQ(ImageTestSupport::PixelAt(bgra.mips[0], 1, 0), (ImageTestSupport::Rgba{ 0, 255, 0, 128 }));
}

TEST(DdsReader, PixelsWithoutAlphaBecomeOpaqueBgra)
{
	const Platform::DecodedImage image = ReadDdsFixture("bgrx_masks.dds");
	EXPECT_EQ(image.format, DXGI_FORMAT_B8G8R8A8_UNORM);
	ASSERT_EQ(image.mips.size(), 1u);
	// The stored fourth byte carries no alpha, so the reader has to supply 255. Otherwise the
	// texture would be sampled with whatever the file held there.
	EXPECT_EQ(ImageTestSupport::PixelAt(image.mips[0], 1, 0), (ImageTestSupport::Rgba{ 0, 255, 0, 255 }));
	EXPECT_EQ(ImageTestSupport::PixelAt(image.mips[0], 1, 1), (ImageTestSupport::Rgba{ 0, 0, 0, 255 }));

	// Relabels a good file as a format without alpha. Both formats use 4 bytes per pixel, so the
	// level sizes still fit the data.
	ImageTestSupport::Bytes extended = ImageTestSupport::LoadData("dx10_rgba_3x3.dds");
	ImageTestSupport::PutU32(extended, DxgiFormatField, DXGI_FORMAT_B8G8R8X8_UNORM);
	const Platform::ImageResult result = Platform::ReadDds(extended, true);
	ASSERT_TRUE(result.image) << result.error;
	EXPECT_EQ(result.image->format, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB);
	// The colour bytes 0, 1 and 2 pass through unchanged and the fourth becomes 255, even with the
	// sRGB flag set.
	EXPECT_EQ(ImageTestSupport::PixelAt(result.image->mips[0], 0, 0), (ImageTestSupport::Rgba{ 0, 1, 2, 255 }));
}

TEST(DdsReader, ForcingSrgbPicksTheSrgbFormOnlyWhereOneExists)
{
	struct Case
	{
		std::string file;
		DXGI_FORMAT asStored;
		DXGI_FORMAT forced;
	};
	// The last file is already sRGB, so forcing must leave it as it is.
	const std::vector<Case> cases = {
		{ "bc1_mips.dds", DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM_SRGB },
		{ "bc3.dds", DXGI_FORMAT_BC3_UNORM, DXGI_FORMAT_BC3_UNORM_SRGB },
		{ "rgba_masks.dds", DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB },
		{ "bgra_masks.dds", DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB },
		{ "bgrx_masks.dds", DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB },
		{ "dx10_bc7_srgb.dds", DXGI_FORMAT_BC7_UNORM_SRGB, DXGI_FORMAT_BC7_UNORM_SRGB },
	};
	for (const Case& test : cases)
	{
		SCOPED_TRACE(test.file);
		const Platform::DecodedImage stored = ReadDdsFixture(test.file, false);
		const Platform::DecodedImage forced = ReadDdsFixture(test.file, true);
		EXPECT_EQ(stored.format, test.asStored);
		EXPECT_EQ(forced.format, test.forced);
		EXPECT_TRUE(forced.IsSrgb());
		// Forcing changes the format's label and not the data. at() throws if a failed read left
		// no levels, where an index would be undefined behaviour.
		EXPECT_EQ(stored.mips.at(0).bytes, forced.mips.at(0).bytes);
	}

	// Formats without an sRGB form stay as they are.
	struct Extended
	{
		DXGI_FORMAT format;
		DXGI_FORMAT forced;
	};
	// BC4, BC5 and BC6H have no sRGB variant in DXGI, so the flag must neither change them nor
	// make the read fail.
	const std::vector<Extended> extendedCases = { { DXGI_FORMAT_BC2_UNORM, DXGI_FORMAT_BC2_UNORM_SRGB },
		{ DXGI_FORMAT_BC7_UNORM, DXGI_FORMAT_BC7_UNORM_SRGB }, { DXGI_FORMAT_BC4_UNORM, DXGI_FORMAT_BC4_UNORM },
		{ DXGI_FORMAT_BC5_SNORM, DXGI_FORMAT_BC5_SNORM }, { DXGI_FORMAT_BC6H_UF16, DXGI_FORMAT_BC6H_UF16 } };
	for (const Extended& test : extendedCases)
	{
		// A 4 by 4 image: one block of 16 bytes is enough for every case but BC4's 8.
		ImageTestSupport::Bytes file = ImageTestSupport::LoadData("dx10_bc7_srgb.dds");
		// BC4 uses just the first 8 bytes of the block; the remaining 8 count as trailing data,
		// which the reader ignores.
		ImageTestSupport::PutU32(file, DxgiFormatField, test.format);
		const Platform::ImageResult result = Platform::ReadDds(file, true);
		ASSERT_TRUE(result.image) << "format " << test.format << ": " << result.error;
		EXPECT_EQ(result.image->format, test.forced) << "format " << test.format;
		// The two formats differ exactly where the result should be sRGB, so the comparison serves
		// as the expected value.
		EXPECT_EQ(result.image->IsSrgb(), test.format != test.forced) << "format " << test.format;
	}
}

TEST(DdsReader, EveryTruncationOfAGoodFileIsAnError)
{
	for (const std::string& name : ourDdsFixtures)
	{
		const ImageTestSupport::Bytes file = ImageTestSupport::LoadData(name);
		// Starts at an empty file and stops one byte short of the full one, which covers cuts
		// inside the headers, between levels and within the last block.
		for (std::size_t length = 0; length < file.size(); ++length)
		{
			// A copy of exactly that length, so the sanitizer sees any read past it.
			const ImageTestSupport::Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
			const Platform::ImageResult result = Platform::ReadDds(truncated, false);
			EXPECT_FALSE(result.image) << name << " cut to " << length << " bytes";
			// A refusal without a message would leave the caller nothing to report.
			EXPECT_FALSE(result.error.empty()) << name << " cut to " << length << " bytes";
		}
	}
}

TEST(DdsReader, RefusesCorruptAndUnsupportedHeadersWithAReason)
{
	struct Case
	{
		std::string file;
		std::size_t offset;
		// Written over the four bytes at offset; the rest of the file stays valid, so the expected
		// reason can come from this field alone.
		std::uint32_t value;
		std::string reason;
	};
	// The first value is the signature with one bit flipped. An 8 by 8 image has levels of 8, 4, 2
	// and 1, so 5 is one too many. A width of 16 makes level 0 four blocks wide and two high, 64
	// bytes, while 184 - 128 = 56 remain. A width of 16384 is still allowed, so it gets past the
	// size check and fails on the data's length; 16385 does not.
	const std::vector<Case> cases = {
		{ "bc1_mips.dds", 0, 0x20534444 ^ 1, "not a DDS file" },
		{ "bc1_mips.dds", HeaderSizeField, 123, "header has the wrong size" },
		{ "bc1_mips.dds", PixelFormatSizeField, 0, "header has the wrong size" },
		{ "bc1_mips.dds", WidthField, 0, "has no pixels" },
		{ "bc1_mips.dds", HeightField, 0, "has no pixels" },
		{ "bc1_mips.dds", WidthField, 16385, "more than 16384 on a side" },
		{ "bc1_mips.dds", HeightField, 0xFFFFFFFF, "more than 16384 on a side" },
		{ "bc1_mips.dds", MipCountField, 5, "5 mip levels, more than the 4 of a full chain" },
		{ "bc1_mips.dds", MipCountField, 0xFFFFFFFF, "mip levels" },
		{ "bc1_mips.dds", WidthField, 16, "truncated: mip level 0 needs 64 bytes, 56 remain" },
		{ "bc1_mips.dds", WidthField, 16384, "truncated" },
		{ "bc1_mips.dds", FourCCField, 0x39545844, "four-character code 'DXT9'" },
		{ "bc1_mips.dds", FourCCField, 0x00000024, "is not supported" },
		{ "bc1_mips.dds", FlagsField, 0x800000, "volume textures are not supported" },
		{ "bc1_mips.dds", Caps2Field, 0x200, "cube maps are not supported" },
		{ "bc1_mips.dds", PixelFormatFlagsField, 0x20000, "is not supported" },
		{ "rgba_masks.dds", BitCountField, 24, "24-bit RGB with masks" },
		{ "rgba_masks.dds", BitCountField + 4, 0x3FF, "is not supported" },
		{ "dx10_bc7_srgb.dds", DimensionField, 2, "only 2D textures" },
		{ "dx10_bc7_srgb.dds", DimensionField, 4, "only 2D textures" },
		{ "dx10_bc7_srgb.dds", MiscFlagField, 0x4, "cube maps are not supported" },
		{ "dx10_bc7_srgb.dds", ArraySizeField, 0, "texture arrays are not supported" },
		{ "dx10_bc7_srgb.dds", ArraySizeField, 2, "texture arrays are not supported" },
		{ "dx10_bc7_srgb.dds", DxgiFormatField, 0, "DXGI format 0 is not supported" },
		{ "dx10_bc7_srgb.dds", DxgiFormatField, DXGI_FORMAT_BC7_TYPELESS, "DXGI format 97 is not supported" },
		{ "dx10_bc7_srgb.dds", DxgiFormatField, DXGI_FORMAT_R32G32B32A32_FLOAT, "is not supported" },
		{ "dx10_bc7_srgb.dds", DxgiFormatField, 0xFFFFFFFF, "is not supported" },
		{ "dx10_bc7_srgb.dds", WidthField, 16384, "truncated" },
	};
	for (const Case& test : cases)
	{
		// Loaded afresh per case, so changes do not pile up.
		ImageTestSupport::Bytes file = ImageTestSupport::LoadData(test.file);
		ImageTestSupport::PutU32(file, test.offset, test.value);
		const Platform::ImageResult result = Platform::ReadDds(file, false);
		EXPECT_FALSE(result.image) << test.file << " with " << test.value << " at " << test.offset;
		// Looks for a fragment, which leaves the wording around it free to change.
		EXPECT_NE(result.error.find(test.reason), std::string::npos)
			<< test.file << " with " << test.value << " at " << test.offset << " gave: " << result.error;
	}
}

TEST(DdsReader, ZeroMipCountMeansOneLevelAndTrailingBytesAreIgnored)
{
	ImageTestSupport::Bytes file = ImageTestSupport::LoadData("bc1_mips.dds");
	ImageTestSupport::PutU32(file, MipCountField, 0);
	// Together with the blocks of levels 1 to 3, which a count of one leaves unread, 124 bytes
	// follow the level that is wanted.
	file.insert(file.end(), 100, 0xAB);
	const Platform::ImageResult result = Platform::ReadDds(file, false);
	ASSERT_TRUE(result.image) << result.error;
	ExpectLevels(*result.image, { { 8, 8, 16, 32 } });
}

TEST(DdsReader, FileErrorsNameThePath)
{
	const std::string missing = ImageTestSupport::DataPath("no such file.dds");
	const Platform::ImageResult result = Platform::ReadDds(missing, false);
	EXPECT_FALSE(result.image);
	// rfind with position 0 matches only at the start, so the message must begin with the path and
	// may end with further detail.
	EXPECT_EQ(result.error.rfind(missing + ": cannot read the file", 0), 0u) << result.error;

	// On Linux opening a folder can succeed and reading it then fail, so this is a separate route
	// to an error. Its text is left open.
	const Platform::ImageResult folder = Platform::ReadDds(ImageTestSupport::DataPath(""), false);
	EXPECT_FALSE(folder.image);
	EXPECT_FALSE(folder.error.empty());

	const Platform::ImageResult notDds = Platform::ReadDds(ImageTestSupport::DataPath("picture.png"), false);
	// The length is checked before the signature, hence this message and not the one about a file
	// that is no DDS. It relies on picture.png being shorter than a DDS header.
	EXPECT_EQ(notDds.error, ImageTestSupport::DataPath("picture.png") + ": the file is too short to be a DDS file");
}

TEST(DdsReader, ShippedErrorTextureIsAMagentaAndBlackCheckerboard)
{
	const Platform::ImageResult result = Platform::ReadDds(std::string(TARNWICK_DATA_DIR) + "/Sprites/error.dds", true);
	ASSERT_TRUE(result.image) << result.error;
	const Platform::DecodedImage& image = *result.image;
	EXPECT_EQ(image.format, DXGI_FORMAT_BC1_UNORM_SRGB);
	EXPECT_EQ(image.width, 64u);
	EXPECT_EQ(image.height, 64u);
	// 64, 32, 16, 8, 4, 2 and 1: a full chain down to a single texel.
	EXPECT_EQ(image.mips.size(), 7u);

	const ImageTestSupport::Rgba black{ 0, 0, 0, 255 };
	const ImageTestSupport::Rgba magenta{ 255, 0, 255, 255 };
	for (std::uint32_t y = 0; y < 64; ++y)
	{
		for (std::uint32_t x = 0; x < 64; ++x)
		{
			// Squares are 8 texels wide and the top left one is black; at (8, 0) the sum is 1, so
			// magenta. Every 4 by 4 block lies inside one square, which is why BC1 can be compared
			// exactly.
			const ImageTestSupport::Rgba expected = (x / 8 + y / 8) % 2 == 0 ? black : magenta;
			// ASSERT ends the test at the first wrong texel instead of reporting up to 4096 of
			// them.
			ASSERT_EQ(ImageTestSupport::BlockDecoder::DecodeTexel(image, 0, x, y), expected) << "at " << x << ", " << y;
		}
	}
	// From 4 by 4 down, each texel averages the two colours.
	const ImageTestSupport::Rgba smallest = ImageTestSupport::BlockDecoder::DecodeTexel(image, 6, 0, 0);
	// BC1 keeps red and blue in 5 bits, in steps of about 8, so 128 is not stored exactly: 16 of
	// 31 decodes to 132. Green is zero in both colours and has nothing to round.
	EXPECT_NEAR(smallest.r, 128, 4);
	EXPECT_EQ(smallest.g, 0);
	EXPECT_NEAR(smallest.b, 128, 4);
}
