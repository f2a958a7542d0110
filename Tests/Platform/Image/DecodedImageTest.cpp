/*
 * Tests DecodedImage::IsOpaque against a table of small images. TwoByTwo builds the
 * four-byte-texel cases with chosen alphas and row padding, while the block-compressed and
 * level-less cases are written out in place with zeroed data.
 */
#include <gtest/gtest.h>

#include "Platform/Image/DecodedImage.h"

#include <cstdint>
#include <vector>

namespace
{
	// A 2 by 2 level of four-byte texels, each row padded by four bytes that are not texels.
	Platform::DecodedImage TwoByTwo(const DXGI_FORMAT aFormat, const std::vector<std::uint8_t>& someAlphas, const std::uint8_t aPadding)
	{
		Platform::MipLevel level{ 2, 2, 12, std::vector<std::uint8_t>(24, aPadding) };
		for (std::size_t texel = 0; texel < 4; ++texel)
		{
			// Texel 3 is row 1, column 1, so its alpha is byte 12 + 4 + 3 = 19; bytes 20 to 23
			// stay padding.
			level.bytes[(texel / 2) * 12 + (texel % 2) * 4 + 3] = someAlphas[texel];
		}
		return { aFormat, 2, 2, { level } };
	}
}

TEST(DecodedImage, IsOpaqueOnlyWhenNoTexelOfTheLargestLevelLetsLightThrough)
{
	struct Case
	{
		const char* what;
		Platform::DecodedImage image;
		bool opaque;
	};
	// Padding is zero in the opaque cases and 255 in the others, so a scan that ran over a row's
	// end could not borrow the expected answer from it.
	const Case cases[] = {
		{ "RGBA all 255", TwoByTwo(DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, { 255, 255, 255, 255 }, 0), true },
		{ "RGBA, the last texel 254", TwoByTwo(DXGI_FORMAT_R8G8B8A8_UNORM, { 255, 255, 255, 254 }, 255), false },
		{ "BGRA, the first texel clear", TwoByTwo(DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, { 0, 255, 255, 255 }, 255), false },
		{ "BGRA all 255, zero row padding", TwoByTwo(DXGI_FORMAT_B8G8R8A8_UNORM, { 255, 255, 255, 255 }, 0), true },
		{ "BGRX has no alpha", TwoByTwo(DXGI_FORMAT_B8G8R8X8_UNORM, { 0, 0, 0, 0 }, 0), true },
		{ "BC1 may hold clear texels", { DXGI_FORMAT_BC1_UNORM, 4, 4, { { 4, 4, 8, std::vector<std::uint8_t>(8) } } }, false },
		{ "BC3 holds alpha", { DXGI_FORMAT_BC3_UNORM_SRGB, 4, 4, { { 4, 4, 16, std::vector<std::uint8_t>(16) } } }, false },
		{ "BC5 has no alpha", { DXGI_FORMAT_BC5_UNORM, 4, 4, { { 4, 4, 16, std::vector<std::uint8_t>(16) } } }, true },
		{ "no level", { DXGI_FORMAT_R8G8B8A8_UNORM, 0, 0, {} }, true },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(testCase.image.IsOpaque(), testCase.opaque) << testCase.what;
	}
}
