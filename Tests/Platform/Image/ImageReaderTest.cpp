/*
 * Runs ReadImage and DetectImageContainer over PNG, JPEG, BMP and GIF fixtures and over data they
 * must refuse. The tests compare decoded pixels with known rows, then alter the input: other
 * formats, misleading names, patched header sizes and every shorter length. ReadImage is called
 * with a path as well as with bytes in memory, and the two differ in their error text.
 */
#include "ImageTestSupport.h"

#include "Platform/Image/ImageReader.h"
#include "Platform/Image/ImageSignature.h"

#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{
	const std::vector<std::string> ourFixtures = { "picture.png", "picture.bmp", "picture.gif", "grey200.jpg" };

	// Returns a value, so it cannot use ASSERT_TRUE, which needs a void function. A failed read is
	// recorded and yields an empty image, whose size then stops ExpectPixels before it indexes a
	// level.
	Platform::DecodedImage ReadImageFixture(const std::string& aName, bool aForceSrgb = false)
	{
		const Platform::ImageResult result = Platform::ReadImage(ImageTestSupport::DataPath(aName), aForceSrgb);
		EXPECT_TRUE(result.image) << aName << ": " << result.error;
		return result.image.value_or(Platform::DecodedImage{});
	}

	// The size checks are ASSERTs because the loop indexes both the rows and the bytes. They leave
	// this helper but not the calling test. aRows must hold at least one row, since aRows[0] gives
	// the width.
	void ExpectPixels(const Platform::DecodedImage& anImage, const std::vector<std::vector<ImageTestSupport::Rgba>>& aRows)
	{
		ASSERT_EQ(anImage.height, aRows.size());
		ASSERT_EQ(anImage.width, aRows[0].size());
		ASSERT_EQ(anImage.mips.size(), 1u);
		EXPECT_EQ(anImage.mips[0].rowPitch, anImage.width * 4);
		ASSERT_EQ(anImage.mips[0].bytes.size(), std::size_t{ anImage.width } * anImage.height * 4);
		for (std::uint32_t y = 0; y < anImage.height; ++y)
		{
			for (std::uint32_t x = 0; x < anImage.width; ++x)
			{
				EXPECT_EQ(ImageTestSupport::PixelAt(anImage.mips[0], x, y), aRows[y][x]) << "at " << x << ", " << y;
			}
		}
	}

	ImageTestSupport::Bytes FromText(const std::string& aText)
	{
		return ImageTestSupport::Bytes(aText.begin(), aText.end());
	}
}

TEST(ImageReader, DecodesPngWithAlphaTopRowFirst)
{
	const Platform::DecodedImage image = ReadImageFixture("picture.png");
	EXPECT_EQ(image.format, DXGI_FORMAT_R8G8B8A8_UNORM);
	ExpectPixels(image, ImageTestSupport::ourPicture);
	EXPECT_EQ(ReadImageFixture("picture.png", true).format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
}

TEST(ImageReader, DecodesBmpGifAndJpegToOpaqueRgba)
{
	ExpectPixels(ReadImageFixture("picture.bmp"),
		{ { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 } },
			{ { 255, 255, 255, 255 }, { 0, 0, 0, 255 }, { 10, 20, 30, 255 } } });
	ExpectPixels(ReadImageFixture("picture.gif"),
		{ { { 255, 0, 0, 255 }, { 0, 255, 0, 255 }, { 0, 0, 255, 255 } },
			{ { 255, 255, 255, 255 }, { 255, 0, 0, 255 }, { 0, 255, 0, 255 } } });

	const Platform::DecodedImage jpeg = ReadImageFixture("grey200.jpg", true);
	EXPECT_EQ(jpeg.format, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB);
	ASSERT_EQ(jpeg.width, 8u);
	ASSERT_EQ(jpeg.height, 8u);
	for (std::uint32_t y = 0; y < 8; ++y)
	{
		for (std::uint32_t x = 0; x < 8; ++x)
		{
			const ImageTestSupport::Rgba pixel = ImageTestSupport::PixelAt(jpeg.mips.at(0), x, y);
			// JPEG is lossy, so the grey may be off by one, but the three channels must still
			// agree exactly and alpha must be filled in as 255.
			EXPECT_NEAR(pixel.r, 200, 1);
			EXPECT_EQ(pixel.g, pixel.r);
			EXPECT_EQ(pixel.b, pixel.r);
			EXPECT_EQ(pixel.a, 255);
		}
	}
}

// The PSD text is built with an explicit length of 26 because it contains zero bytes; without the
// length the string would end after "8BPS".
TEST(ImageReader, TheFirstBytesDecideTheFormatAndOthersAreRefused)
{
	struct Case
	{
		std::string what;
		ImageTestSupport::Bytes data;
	};
	// stb_image itself would decode the Targa, PSD, PNM and HDR images here.
	const std::vector<Case> refused = {
		{ "Targa", ImageTestSupport::LoadData("picture_bottom_up.tga") },
		{ "DDS", ImageTestSupport::LoadData("bc1_mips.dds") },
		{ "PSD", FromText(std::string("8BPS\0\1\0\0\0\0\0\0\0\3\0\0\0\1\0\0\0\1\0\x08\0\3", 26)) },
		{ "PNM", FromText("P6\n1 1\n255\n\x10\x20\x30") },
		{ "HDR", FromText("#?RADIANCE\nFORMAT=32-bit_rle_rgbe\n\n-Y 1 +X 1\n\x80\x80\x80\x80") },
		{ "empty", {} },
		{ "PNG signature cut short", FromText("\x89PNG\r\n\x1A") },
		{ "GIF of an unknown version", FromText("GIF90a") },
	};
	for (const Case& test : refused)
	{
		EXPECT_EQ(Platform::DetectImageContainer(test.data), Platform::ImageContainer::Unknown) << test.what;
		const Platform::ImageResult result = Platform::ReadImage(test.data, false);
		EXPECT_FALSE(result.image) << test.what;
		// Bytes in memory have no name, so the whole message is compared here; the path overload
		// below puts the path and a colon in front of the same text.
		EXPECT_EQ(result.error, "the file is not a PNG, JPEG, BMP or GIF image") << test.what;
	}

	EXPECT_EQ(Platform::DetectImageContainer(ImageTestSupport::LoadData("picture.png")), Platform::ImageContainer::Png);
	EXPECT_EQ(Platform::DetectImageContainer(ImageTestSupport::LoadData("grey200.jpg")), Platform::ImageContainer::Jpeg);
	EXPECT_EQ(Platform::DetectImageContainer(ImageTestSupport::LoadData("picture.bmp")), Platform::ImageContainer::Bmp);
	EXPECT_EQ(Platform::DetectImageContainer(ImageTestSupport::LoadData("picture.gif")), Platform::ImageContainer::Gif);
	// Six signature bytes are enough for detection, which does not need a decodable image behind
	// them.
	EXPECT_EQ(Platform::DetectImageContainer(FromText("GIF87a")), Platform::ImageContainer::Gif);

	// The name does not matter: a PNG called ".tga" is a PNG, a Targa called ".png" is refused.
	TemporaryFolder folder;
	const ImageTestSupport::Bytes png = ImageTestSupport::LoadData("picture.png");
	const ImageTestSupport::Bytes tga = ImageTestSupport::LoadData("picture_top_down.tga");
	const auto pngAsTga = folder.Write("picture.tga", std::string(png.begin(), png.end()));
	const auto tgaAsPng = folder.Write("picture.png", std::string(tga.begin(), tga.end()));
	EXPECT_TRUE(Platform::ReadImage(pngAsTga.string(), false).image);
	EXPECT_EQ(Platform::ReadImage(tgaAsPng.string(), false).error,
		tgaAsPng.string() + ": the file is not a PNG, JPEG, BMP or GIF image");
}

TEST(ImageReader, RefusesAbsurdSizesBeforeDecoding)
{
	struct Case
	{
		std::string file;
		std::size_t offset;
		ImageTestSupport::Bytes value;
	};
	// Each case overwrites one size field in a good file. 0x4E20 is 78 * 256 + 32 = 20000, above
	// the limit of 16384; BMP and GIF store the low byte first, PNG the high byte. The PNG
	// header's checksum is left stale, yet the error must still be the one about size.
	const std::vector<Case> cases = {
		{ "picture.png", 16, { 0, 0, 0x4E, 0x20 } },  // width 20000, big-endian
		{ "picture.bmp", 22, { 0x20, 0x4E, 0, 0 } },  // height 20000
		{ "picture.gif", 6, { 0x20, 0x4E } },         // width 20000
	};
	for (const Case& test : cases)
	{
		ImageTestSupport::Bytes file = ImageTestSupport::LoadData(test.file);
		std::copy(test.value.begin(), test.value.end(), file.begin() + static_cast<std::ptrdiff_t>(test.offset));
		const Platform::ImageResult result = Platform::ReadImage(file, false);
		EXPECT_FALSE(result.image) << test.file;
		EXPECT_NE(result.error.find("more than 16384 on a side"), std::string::npos) << test.file << ": " << result.error;
	}
}

TEST(ImageReader, TruncatedFilesNeverReadOutOfBounds)
{
	// stb fills some cut images with zeros rather than failing; either way the result is whole.
	for (const std::string& name : ourFixtures)
	{
		const ImageTestSupport::Bytes file = ImageTestSupport::LoadData(name);
		for (std::size_t length = 0; length < file.size(); ++length)
		{
			// The copy holds just the cut bytes, so a read past the cut would leave the vector
			// instead of finding the rest of the file.
			const ImageTestSupport::Bytes truncated(file.begin(), file.begin() + static_cast<std::ptrdiff_t>(length));
			const Platform::ImageResult result = Platform::ReadImage(truncated, false);
			// A cut file may decode or fail, but not in between: an image must have all the bytes
			// its pitch and height call for, and a refusal must carry a message. Length 0 is
			// included; the full length is not.
			if (result.image)
			{
				const Platform::MipLevel& level = result.image->mips.at(0);
				EXPECT_EQ(level.bytes.size(), std::size_t{ level.rowPitch } * level.height) << name << " cut to " << length;
			}
			else
			{
				EXPECT_FALSE(result.error.empty()) << name << " cut to " << length;
			}
		}
	}
}
