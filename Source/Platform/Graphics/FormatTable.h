#pragma once

#include "Platform/Graphics/DxgiFormat.h"

#include <cstdint>

namespace Platform
{
	// How a Direct3D format is stored and filled in OpenGL. Formats of one family share their bits
	// and may view each other's resources. A family that can hold depth has a depth storage, used
	// when the resource is bound for depth.
	struct FormatInfo
	{
		DXGI_FORMAT family = DXGI_FORMAT_UNKNOWN;
		unsigned colorStorage = 0;
		unsigned depthStorage = 0;
		unsigned uploadFormat = 0;
		unsigned uploadType = 0;
		std::uint32_t bytesPerTexel = 0;
		bool isTypeless = false;
		bool isDepthView = false;
		bool hasStencil = false;
	};

	// Null for a format this platform does not offer.
	const FormatInfo* FindFormat(DXGI_FORMAT aFormat);
}
