#pragma once

#include <cstdint>
#include <span>

namespace Platform
{
	enum class ImageContainer
	{
		Unknown,
		Png,
		Jpeg,
		Bmp,
		Gif,
	};

	// Tells the container from the file's first bytes, whatever its name says.
	ImageContainer DetectImageContainer(std::span<const std::uint8_t> aData);
}
