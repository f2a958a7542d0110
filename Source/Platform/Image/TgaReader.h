#pragma once

#include "Platform/Image/DecodedImage.h"

#include <cstdint>
#include <span>
#include <string>

namespace Platform
{
	// Reads an uncompressed 32-bit true-colour Truevision Targa image into one level of
	// R8G8B8A8_UNORM_SRGB pixels, top row first; Targa textures are always colour images. The
	// image ID is skipped and rows stored from the top or from the bottom are both read. Every
	// other kind of Targa file (run-length compressed, colour-mapped, greyscale, other depths,
	// right-to-left or interleaved rows) is refused, as is a header the file's size does not bear out.
	ImageResult ReadTga(std::span<const std::uint8_t> aData);
	ImageResult ReadTga(const std::string& aPath);
}
