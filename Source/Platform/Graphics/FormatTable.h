#pragma once

#include "Platform/Graphics/DxgiFormat.h"

#include <cstddef>
#include <cstdint>

namespace Platform
{
	// How a Direct3D format is stored and filled in OpenGL. Formats of one family share their bits
	// and may view each other's resources. A family that can hold depth has a depth storage, used
	// when the resource is bound for depth. Texels are stored in blocks of blockSide by blockSide:
	// 4 for the block-compressed formats, which are filled by their GL storage format, 1 for the
	// others, filled as uploadFormat and uploadType.
	struct FormatInfo
	{
		DXGI_FORMAT family = DXGI_FORMAT_UNKNOWN;
		unsigned colorStorage = 0;
		unsigned depthStorage = 0;
		unsigned uploadFormat = 0;
		unsigned uploadType = 0;
		std::uint32_t blockSide = 1;
		std::uint32_t bytesPerBlock = 0;
		bool isTypeless = false;
		bool isDepthView = false;
		bool hasStencil = false;

		bool IsCompressed() const { return blockSide > 1; }
		// Whether texels can be given to it: not depth, not packed depth and stencil.
		bool TakesTexels() const { return uploadFormat != 0 || IsCompressed(); }
	};

	// The bytes of one level of a texture: rows of blocks with nothing between them.
	struct LevelBytes
	{
		std::size_t rowBytes = 0;
		std::uint32_t rowCount = 0;

		std::size_t Total() const { return rowBytes * rowCount; }
	};

	// Null for a format this platform does not offer.
	const FormatInfo* FindFormat(DXGI_FORMAT aFormat);

	LevelBytes MeasureLevel(const FormatInfo& aFormat, std::uint32_t aWidth, std::uint32_t aHeight);
}
