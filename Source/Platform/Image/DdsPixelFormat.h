#pragma once

#include "Platform/Graphics/DxgiFormat.h"

#include <cstdint>
#include <string>

namespace Platform
{
	// The pixel format block of a DDS header written without the extended (DX10) header.
	struct DdsPixelFormat
	{
		std::uint32_t flags = 0;
		std::uint32_t fourCC = 0;
		std::uint32_t bitCount = 0;
		std::uint32_t redMask = 0;
		std::uint32_t greenMask = 0;
		std::uint32_t blueMask = 0;
		std::uint32_t alphaMask = 0;
	};

	// The format of the block-compressed and 32-bit layouts the DDS loader knows, or
	// DXGI_FORMAT_UNKNOWN. The extended header's "DX10" code is not a layout of its own.
	DXGI_FORMAT FindLegacyDdsFormat(const DdsPixelFormat& aPixelFormat);

	// Names the layout in an error message.
	std::string DescribeLegacyDdsFormat(const DdsPixelFormat& aPixelFormat);

	constexpr std::uint32_t MakeFourCC(char aFirst, char aSecond, char aThird, char aFourth)
	{
		return static_cast<std::uint32_t>(static_cast<std::uint8_t>(aFirst)) |
			(static_cast<std::uint32_t>(static_cast<std::uint8_t>(aSecond)) << 8) |
			(static_cast<std::uint32_t>(static_cast<std::uint8_t>(aThird)) << 16) |
			(static_cast<std::uint32_t>(static_cast<std::uint8_t>(aFourth)) << 24);
	}

	constexpr std::uint32_t DdsFourCCFlag = 0x4;
	constexpr std::uint32_t DdsRgbFlag = 0x40;
}
