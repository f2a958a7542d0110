/*
 * Checks that ReadTga turns 32-bit uncompressed Targa data into top-row-first RGBA, and that it
 * refuses everything else tried here with a telling message. Most tests load a good fixture,
 * change a header byte or the length, and read it again; ExpectPicture then compares the result
 * with the shared 3 by 2 picture. The wide-row test builds its file from MakeHeader instead.
 */
#include "ImageTestSupport.h"

#include "Platform/Image/TgaReader.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	constexpr std::size_t HeaderSize = 18;

	// The format and pitch are part of the contract: sRGB, and rows of 3 * 4 = 12 bytes without
	// padding. The ASSERTs guard the dereference and the indexing that follow them.
	void ExpectPicture(const Platform::ImageResult& aResult)
	{
		ASSERT_TRUE(aResult.image) << aResult.error;
		const Platform::DecodedImage& image = *aResult.image;
		EXPECT_EQ(image.format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
		EXPECT_EQ(image.width, 3u);
		EXPECT_EQ(image.height, 2u);
		ASSERT_EQ(image.mips.size(), 1u);
		EXPECT_EQ(image.mips[0].rowPitch, 12u);
		ASSERT_EQ(image.mips[0].bytes.size(), 24u);
		for (std::uint32_t y = 0; y < 2; ++y)
		{
			for (std::uint32_t x = 0; x < 3; ++x)
			{
				EXPECT_EQ(ImageTestSupport::PixelAt(image.mips[0], x, y), ImageTestSupport::ourPicture[y][x]) << "at " << x << ", " << y;
			}
		}
	}

	// Builds a header for uncompressed true colour (type 2) at 32 bits per pixel. Sizes are stored
	// low byte first, so 16384 becomes 00 40. Bytes left at zero mean no image ID and no colour
	// map, so pixels can be appended straight after it.
	ImageTestSupport::Bytes MakeHeader(std::uint16_t aWidth, std::uint16_t aHeight, std::uint8_t aDescriptor)
	{
		ImageTestSupport::Bytes header(HeaderSize, 0);
		header[2] = 2;
		header[12] = static_cast<std::uint8_t>(aWidth);
		header[13] = static_cast<std::uint8_t>(aWidth >> 8);
		header[14] = static_cast<std::uint8_t>(aHeight);
		header[15] = static_cast<std::uint8_t>(aHeight >> 8);
		header[16] = 32;
		header[17] = aDescriptor;
		return header;
	}
}

TEST(TgaReader, ReadsBottomUpAndTopDownRowsAsTopFirstRgba)
{
	// The bottom-up file also carries an image ID, which comes before the pixels.
	ExpectPicture(Platform::ReadTga(ImageTestSupport::DataPath("picture_bottom_up.tga")));
	ExpectPicture(Platform::ReadTga(ImageTestSupport::DataPath("picture_top_down.tga")));
}

TEST(TgaReader, AcceptsAnAlphaDepthOfZeroAndTrailingBytes)
{
	ImageTestSupport::Bytes file = ImageTestSupport::LoadData("picture_top_down.tga");
	// 0x20 keeps the top-down bit but sets the alpha depth, held in the low four bits, to zero.
	// The picture's alphas of 128, 0 and 40 must still come through.
	file[17] = 0x20;
	file.insert(file.end(), { 'T', 'R', 'U', 'E', 'V', 'I', 'S', 'I', 'O', 'N' });
	ExpectPicture(Platform::ReadTga(file));
}

TEST(TgaReader, ReadsRowsWiderThanSixteenBitsOfBytes)
{
	// 16384 texels take 65536 bytes, one more than 16 bits can count, and 16384 is also the
	// largest side the reader accepts.
	constexpr std::uint16_t width = 16384;
	// Descriptor 8 declares eight alpha bits and leaves the top-down bit clear, so the first row
	// appended is the bottom one and comes out as y = 1.
	ImageTestSupport::Bytes file = MakeHeader(width, 2, 8);
	for (std::uint32_t row = 0; row < 2; ++row)
	{
		for (std::uint32_t column = 0; column < width; ++column)
		{
			// B, G, R, A: the stored bottom row is blue-ish, the top row red-ish; the column in alpha.
			const std::uint8_t level = static_cast<std::uint8_t>(column);
			file.insert(file.end(), { static_cast<std::uint8_t>(row == 0 ? 200 : 0), 7,
				static_cast<std::uint8_t>(row == 1 ? 200 : 0), level });
		}
	}
	const Platform::ImageResult result = Platform::ReadTga(file);
	ASSERT_TRUE(result.image) << result.error;
	const Platform::MipLevel& level = result.image->mips.at(0);
	EXPECT_EQ(level.rowPitch, 65536u);
	EXPECT_EQ(ImageTestSupport::PixelAt(level, 0, 0), (ImageTestSupport::Rgba{ 200, 7, 0, 0 }));
	// Column 16383 keeps only its low byte in alpha, which is 255.
	EXPECT_EQ(ImageTestSupport::PixelAt(level, width - 1, 0), (ImageTestSupport::Rgba{ 200, 7, 0, 255 }));
	EXPECT_EQ(ImageTestSupport::PixelAt(level, width - 1, 1), (ImageTestSupport::Rgba{ 0, 7, 200, 255 }));
}

TEST(TgaReader, EveryTruncationOfAGoodFileIsAnError)
{
	for (const char* name : { "picture_bottom_up.tga", "picture_top_down.tga" })
	{
		const ImageTestSupport::Bytes file = ImageTestSupport::LoadData(name);
		// Unlike the stb-decoded formats, no shorter length may yield an image, so the fixtures
		// must end with their last pixel; trailing bytes would make some cuts readable.
		for (std::size_t length = 0; length < file.size(); ++length)
		{
			const ImageTestSupport::Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
			const Platform::ImageResult result = Platform::ReadTga(truncated);
			EXPECT_FALSE(result.image) << name << " cut to " << length << " bytes";
			EXPECT_FALSE(result.error.empty()) << name << " cut to " << length << " bytes";
		}
	}
}

TEST(TgaReader, RefusesWhatItDoesNotHandleWithAReason)
{
	struct Case
	{
		std::size_t offset;
		std::uint8_t value;
		std::string reason;
	};
	// Each case changes one byte of the 3 by 2 bottom-up file, so the other byte of a size stays:
	// 0x10 in byte 13 makes the width 0x1003 = 4099, which needs 4099 * 2 * 4 = 32792 bytes while
	// 24 are there. An ID length of 255 reaches past the end of the file and leaves no pixel
	// bytes.
	const std::vector<Case> cases = {
		{ 1, 1, "colour-mapped Targa images are not supported" },
		{ 1, 7, "colour map type is invalid" },
		{ 2, 0, "holds no image" },
		{ 2, 1, "colour-mapped Targa images are not supported" },
		{ 2, 9, "colour-mapped Targa images are not supported" },
		{ 2, 3, "greyscale Targa images are not supported" },
		{ 2, 11, "greyscale Targa images are not supported" },
		{ 2, 10, "run-length compressed Targa images are not supported" },
		{ 2, 32, "image type 32 is not supported" },
		{ 16, 24, "only 32-bit Targa images are supported, this one has 24 bits per pixel" },
		{ 16, 16, "this one has 16 bits per pixel" },
		{ 16, 8, "this one has 8 bits per pixel" },
		{ 17, 0x04, "alpha depth of 4 bits" },
		{ 17, 0x18, "right to left" },
		{ 17, 0x48, "interleaved" },
		{ 17, 0x88, "interleaved" },
		{ 12, 0, "has no pixels" },
		{ 14, 0, "has no pixels" },
		{ 13, 0x40, "more than 16384 on a side" },  // width 16387
		{ 15, 0xFF, "more than 16384 on a side" },  // height 65282
		{ 13, 0x10, "pixel data is truncated: 32792 bytes needed, 24 present" },  // width 4099
		{ 0, 255, "pixel data is truncated: 24 bytes needed, 0 present" },
	};
	for (const Case& test : cases)
	{
		ImageTestSupport::Bytes file = ImageTestSupport::LoadData("picture_bottom_up.tga");
		file[test.offset] = test.value;
		const Platform::ImageResult result = Platform::ReadTga(file);
		EXPECT_FALSE(result.image) << test.offset << " = " << int{ test.value };
		EXPECT_NE(result.error.find(test.reason), std::string::npos)
			<< test.offset << " = " << int{ test.value } << " gave: " << result.error;
	}
}

TEST(TgaReader, IgnoresColourMapFieldsWithoutAColourMap)
{
	ImageTestSupport::Bytes file = ImageTestSupport::LoadData("picture_top_down.tga");
	// Bytes 3 to 7 describe the colour map. Byte 1 still says there is none, so the reader must
	// neither reject these values nor skip any bytes because of them.
	for (std::size_t field = 3; field < 8; ++field)
	{
		file[field] = 0xFF;
	}
	ExpectPicture(Platform::ReadTga(file));
}

TEST(TgaReader, FileErrorsNameThePath)
{
	const std::string missing = ImageTestSupport::DataPath("missing.tga");
	const Platform::ImageResult result = Platform::ReadTga(missing);
	EXPECT_FALSE(result.image);
	// Searching backwards from position 0 can match only at the start, so this tests for a prefix
	// and leaves the rest of the message open.
	EXPECT_EQ(result.error.rfind(missing + ": ", 0), 0u) << result.error;
}
