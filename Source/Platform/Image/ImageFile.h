#pragma once

#include "Platform/Image/DecodedImage.h"

#include <cstdint>
#include <functional>
#include <span>
#include <string>

namespace Platform
{
	using ImageBytesReader = std::function<ImageResult(std::span<const std::uint8_t>)>;

	// Reads the file whole and hands its bytes to the reader; every error names the file.
	ImageResult ReadImageFile(const std::string& aPath, const ImageBytesReader& aReader);
}
