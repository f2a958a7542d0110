#pragma once

#include "Platform/Graphics/DxgiFormat.h"

#include <cstdint>

namespace Platform
{
	// How an input-layout element's format is read by a GL vertex attribute.
	struct VertexFormat
	{
		int componentCount = 0;
		unsigned type = 0;
		bool isNormalized = false;
		// Read as integers (uvec, ivec), not converted to float.
		bool isInteger = false;
		std::uint32_t byteCount = 0;
	};

	// Null for a format that is not a vertex format here.
	const VertexFormat* FindVertexFormat(DXGI_FORMAT aFormat);
}
