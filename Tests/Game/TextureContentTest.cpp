#include "Platform/Image/DdsReader.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <utility>

// The textures our texture script paints, as the engine reads them for a model: a full mip chain
// of 32-bit pixels, the normal and material maps read linearly and the albedo as sRGB.
namespace
{
	using Texel = std::array<std::uint8_t, 4>;

	Platform::DecodedImage Read(const std::string& aFile, const bool aSrgb)
	{
		Platform::ImageResult result = Platform::ReadDds(std::string(TARNWICK_DATA_DIR) + "/" + aFile, aSrgb);
		EXPECT_TRUE(result.image.has_value()) << aFile << ": " << result.error;
		return result.image ? std::move(*result.image) : Platform::DecodedImage{};
	}

	void ExpectFullChain(const Platform::DecodedImage& anImage, const std::string& aFile)
	{
		ASSERT_FALSE(anImage.mips.empty()) << aFile;
		EXPECT_EQ(anImage.mips.back().width, 1u) << aFile;
		EXPECT_EQ(anImage.mips.back().height, 1u) << aFile;
	}

	Texel TexelAt(const Platform::MipLevel& aLevel, const std::uint32_t anX, const std::uint32_t aY)
	{
		const std::size_t at = aY * aLevel.rowPitch + anX * 4;
		return { aLevel.bytes[at], aLevel.bytes[at + 1], aLevel.bytes[at + 2], aLevel.bytes[at + 3] };
	}
}

// Every model without maps of its own names these two: a normal map that bends no normal and a
// material map with no occlusion, full roughness and no metal, at every distance.
TEST(TextureContent, TheDefaultMapsHoldOneNeutralTexelInEveryLevel)
{
	struct Case
	{
		const char* file;
		Texel texel;
	};
	for (const Case& testCase : { Case{ "Textures/T_Default_N.dds", { 128, 128, 255, 255 } },
			 Case{ "Textures/T_Default_M.dds", { 255, 255, 0, 255 } } })
	{
		const Platform::DecodedImage image = Read(testCase.file, false);
		EXPECT_EQ(image.format, DXGI_FORMAT_R8G8B8A8_UNORM) << testCase.file;
		ExpectFullChain(image, testCase.file);
		for (const Platform::MipLevel& level : image.mips)
		{
			for (std::uint32_t y = 0; y < level.height; ++y)
			{
				for (std::uint32_t x = 0; x < level.width; ++x)
				{
					ASSERT_EQ(TexelAt(level, x, y), testCase.texel) << testCase.file << " level " << level.width << " at " << x << ", " << y;
				}
			}
		}
	}
}

namespace
{
	// The mean difference of all channels between two columns of a level, or two rows.
	double LineDifference(const Platform::MipLevel& aLevel, const bool aColumns, const std::uint32_t aFirst, const std::uint32_t aSecond)
	{
		const std::uint32_t length = aColumns ? aLevel.height : aLevel.width;
		long total = 0;
		for (std::uint32_t along = 0; along < length; ++along)
		{
			const Texel first = aColumns ? TexelAt(aLevel, aFirst, along) : TexelAt(aLevel, along, aFirst);
			const Texel second = aColumns ? TexelAt(aLevel, aSecond, along) : TexelAt(aLevel, along, aSecond);
			for (std::size_t channel = 0; channel < 3; ++channel)
			{
				total += std::abs(first[channel] - second[channel]);
			}
		}
		return static_cast<double>(total) / (length * 3.0);
	}
}

// The hub's floor: an opaque sRGB albedo that repeats across a large floor without a seam, where
// the last column or row meets the first no more sharply than two neighbours inside.
TEST(TextureContent, TheStoneFloorIsAnOpaqueAlbedoThatRepeatsWithoutASeam)
{
	const std::string file = "Textures/T_StoneFloor_C.dds";
	const Platform::DecodedImage image = Read(file, true);
	EXPECT_TRUE(image.IsSrgb());
	ExpectFullChain(image, file);
	ASSERT_FALSE(image.mips.empty());
	const Platform::MipLevel& level = image.mips.front();
	for (std::size_t at = 3; at < level.bytes.size(); at += 4)
	{
		ASSERT_EQ(level.bytes[at], 255) << "texel " << at / 4;
	}
	for (const bool columns : { true, false })
	{
		const std::uint32_t lines = columns ? level.width : level.height;
		double inside = 0.0;
		for (std::uint32_t line = 1; line < lines; ++line)
		{
			inside += LineDifference(level, columns, line - 1, line);
		}
		inside /= lines - 1;
		EXPECT_LT(LineDifference(level, columns, lines - 1, 0), 2.0 * inside) << (columns ? "columns" : "rows");
	}
}
