#pragma once

#include "Platform/Graphics/DxgiFormat.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace Platform
{
	// One level of a mip chain, laid out as a texture upload takes it: rows of blocks for
	// block-compressed formats, rows of pixels otherwise, with no padding after the last row.
	struct MipLevel
	{
		std::uint32_t width = 0;
		std::uint32_t height = 0;
		std::uint32_t rowPitch = 0;
		std::vector<std::uint8_t> bytes;
	};

	// An image decoded to what a texture is made from. Block-compressed data is passed on as the
	// file holds it; the GPU decodes it.
	struct DecodedImage
	{
		DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
		std::uint32_t width = 0;
		std::uint32_t height = 0;
		std::vector<MipLevel> mips; // largest first

		bool IsSrgb() const;
		// Whether every texel of the largest level is fully opaque. Eight-bit RGBA and BGRA levels
		// are read; formats without alpha are opaque; block-compressed formats with alpha may not be.
		bool IsOpaque() const;
	};

	struct ImageResult
	{
		std::optional<DecodedImage> image;
		std::string error; // why there is no image
	};

	ImageResult ImageFailure(std::string aReason);

	// The largest side any reader accepts, as for a Direct3D 11 texture.
	constexpr std::uint32_t MaximumImageSide = 16384;
}
