/*
 * Shared helpers for the image tests: they load fixtures as bytes, patch them, and turn decoded
 * levels into Rgba values that GoogleTest can compare and print. PixelAt reads four-byte texels
 * directly, while BlockDecoder works out a texel of a BC1 or BC3 level from its 4 by 4 block.
 */
#pragma once

#include "Platform/Image/DecodedImage.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <fstream>
#include <iterator>
#include <ostream>
#include <span>
#include <string>
#include <vector>

namespace ImageTestSupport
{
	using Bytes = std::vector<std::uint8_t>;

	inline std::string DataPath(const std::string& aName)
	{
		// TARNWICK_TEST_DATA is a macro that the build has to define as a string.
		return std::string(TARNWICK_TEST_DATA) + "/Platform/Image/Data/" + aName;
	}

	inline Bytes LoadBytes(const std::string& aPath)
	{
		std::ifstream file(aPath, std::ios::binary);
		EXPECT_TRUE(file) << aPath;
		return Bytes(std::istreambuf_iterator<char>(file), {});
	}

	inline Bytes LoadData(const std::string& aName)
	{
		return LoadBytes(DataPath(aName));
	}

	// Writes the low byte first, so 0x4E20 becomes 20 4E 00 00. The four bytes must already exist;
	// nothing is appended.
	inline void PutU32(Bytes& aBytes, std::size_t anOffset, std::uint32_t aValue)
	{
		for (std::size_t index = 0; index < 4; ++index)
		{
			aBytes[anOffset + index] = static_cast<std::uint8_t>(aValue >> (8 * index));
		}
	}

	// Channels are int so that they print as numbers rather than characters and weighted sums fit.
	struct Rgba
	{
		int r = 0;
		int g = 0;
		int b = 0;
		int a = 0;

		bool operator==(const Rgba&) const = default;
	};

	inline std::ostream& operator<<(std::ostream& aStream, const Rgba& aColour)
	{
		return aStream << "(" << aColour.r << ", " << aColour.g << ", " << aColour.b << ", " << aColour.a << ")";
	}

	// The fixtures' 3 by 2 picture, top row first.
	inline const std::vector<std::vector<Rgba>> ourPicture = {
		{ { 255, 0, 0, 255 }, { 0, 255, 0, 128 }, { 0, 0, 255, 255 } },
		{ { 255, 255, 255, 255 }, { 0, 0, 0, 0 }, { 10, 20, 30, 40 } } };

	inline Rgba PixelAt(const Platform::MipLevel& aLevel, std::uint32_t aX, std::uint32_t aY)
	{
		// Rows are found by pitch, not width, so padding is skipped. Coordinates are not checked,
		// and channels come back in stored order.
		const std::uint8_t* pixel = aLevel.bytes.data() + static_cast<std::size_t>(aY) * aLevel.rowPitch + aX * 4;
		return { pixel[0], pixel[1], pixel[2], pixel[3] };
	}

	// A reference decoder for the texels of BC1 and BC3 blocks, as the GPU decodes them, so tests
	// can name the colours a file shows.
	class BlockDecoder
	{
	public:
		static Rgba DecodeTexel(const Platform::DecodedImage& anImage, std::size_t aLevel, std::uint32_t aX, std::uint32_t aY)
		{
			const Platform::MipLevel& level = anImage.mips.at(aLevel);
			const bool isBc3 = anImage.format == DXGI_FORMAT_BC3_UNORM || anImage.format == DXGI_FORMAT_BC3_UNORM_SRGB;
			const std::size_t blockSize = isBc3 ? 16 : 8;
			// The pitch spans a row of blocks, not of texels. In BC3, texel (5, 6) lies in the
			// block at pitch + 16, as texel 2 * 4 + 1 = 9 of it.
			const std::size_t offset = static_cast<std::size_t>(aY / 4) * level.rowPitch + (aX / 4) * blockSize;
			const std::span<const std::uint8_t> block(level.bytes.data() + offset, blockSize);
			const int texel = static_cast<int>((aY % 4) * 4 + aX % 4);
			if (!isBc3)
			{
				return DecodeColour(block, texel, false);
			}
			// A BC3 block is eight bytes of alpha followed by eight of colour, and its colour half
			// has no three-colour mode.
			Rgba colour = DecodeColour(block.subspan(8), texel, true);
			colour.a = DecodeAlpha(block, texel);
			return colour;
		}

	private:
		static Rgba Expand565(int aValue)
		{
			const int red = (aValue >> 11) & 31;
			const int green = (aValue >> 5) & 63;
			const int blue = aValue & 31;
			// Repeating the high bits in the low ones stretches to the full range: 31 becomes 248
			// | 7 = 255, and 0 stays 0.
			return { (red << 3) | (red >> 2), (green << 2) | (green >> 4), (blue << 3) | (blue >> 2), 255 };
		}

		static Rgba Mix(const Rgba& aFirst, int aFirstWeight, const Rgba& aSecond, int aSecondWeight)
		{
			const int total = aFirstWeight + aSecondWeight;
			return { (aFirst.r * aFirstWeight + aSecond.r * aSecondWeight) / total,
				(aFirst.g * aFirstWeight + aSecond.g * aSecondWeight) / total,
				(aFirst.b * aFirstWeight + aSecond.b * aSecondWeight) / total, 255 };
		}

		static Rgba DecodeColour(std::span<const std::uint8_t> aBlock, int aTexel, bool anAlwaysFourColours)
		{
			const int value0 = aBlock[0] | (aBlock[1] << 8);
			const int value1 = aBlock[2] | (aBlock[3] << 8);
			const Rgba colour0 = Expand565(value0);
			const Rgba colour1 = Expand565(value1);
			// One byte per row, two bits per texel: texel 9 uses bits 2 and 3 of byte 6.
			const int index = (aBlock[4 + aTexel / 4] >> (2 * (aTexel % 4))) & 3;
			// BC1 picks its mode by endpoint order. When value0 is not the larger, equality
			// included, index 3 means clear black.
			const bool fourColours = anAlwaysFourColours || value0 > value1;
			const std::array<Rgba, 4> palette = fourColours
				? std::array<Rgba, 4>{ colour0, colour1, Mix(colour0, 2, colour1, 1), Mix(colour0, 1, colour1, 2) }
				: std::array<Rgba, 4>{ colour0, colour1, Mix(colour0, 1, colour1, 1), Rgba{ 0, 0, 0, 0 } };
			return palette[static_cast<std::size_t>(index)];
		}

		static int DecodeAlpha(std::span<const std::uint8_t> aBlock, int aTexel)
		{
			const int alpha0 = aBlock[0];
			const int alpha1 = aBlock[1];
			std::uint64_t bits = 0;
			for (std::size_t index = 0; index < 6; ++index)
			{
				bits |= static_cast<std::uint64_t>(aBlock[2 + index]) << (8 * index);
			}
			// The 48 bits hold sixteen 3-bit indices, lowest first; texel 15 starts at bit 45.
			const int index = static_cast<int>((bits >> (3 * aTexel)) & 7);
			if (index < 2)
			{
				return index == 0 ? alpha0 : alpha1;
			}
			if (alpha0 > alpha1)
			{
				// Six blends between the endpoints: with 255 and 0, index 2 gives 6 * 255 / 7 =
				// 218, rounded down.
				return ((8 - index) * alpha0 + (index - 1) * alpha1) / 7;
			}
			if (index >= 6)
			{
				return index == 6 ? 0 : 255;
			}
			// Only indices 2 to 5 blend here, in fifths, since 6 and 7 were taken by the fixed 0
			// and 255 above.
			return ((6 - index) * alpha0 + (index - 1) * alpha1) / 5;
		}
	};
}
