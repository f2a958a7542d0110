#pragma once

#include "Platform/Graphics/DxgiFormat.h"

#include <cstddef>
#include <cstdint>
#include <optional>

namespace Platform
{
	// How the formats the image readers produce are stored: pixels are blocks of one side.
	struct ImageLayout
	{
		std::uint32_t blockSide = 1;
		std::uint32_t bytesPerBlock = 0;
	};

	struct LevelSize
	{
		std::uint32_t rowPitch = 0;
		std::uint32_t rowCount = 0;
		std::size_t byteCount = 0;
	};

	// Nothing for a format no reader produces.
	std::optional<ImageLayout> FindImageLayout(DXGI_FORMAT aFormat);

	// The size of a level whose sides are at most MaximumImageSide, so nothing overflows.
	LevelSize MeasureLevel(const ImageLayout& aLayout, std::uint32_t aWidth, std::uint32_t aHeight);

	// The sRGB form of a format that has one, as a loader's "force sRGB" flag picks it; other
	// formats are returned unchanged.
	DXGI_FORMAT MakeSrgb(DXGI_FORMAT aFormat);

	bool IsSrgbFormat(DXGI_FORMAT aFormat);
}
