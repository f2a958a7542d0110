/*
 * Maps the accepted vertex formats to the component count, GL type and conversion flags of a
 * vertex attribute. The table is a compile-time constant searched from its start, and callers get
 * a pointer into it that stays valid for the whole run.
 */
#include "Platform/Graphics/VertexFormat.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Platform
{
	namespace
	{
		// Components are 4 bytes wide, so three of them give a byte count of 12.
		constexpr VertexFormat Float(int aComponentCount)
		{
			return {aComponentCount, GL_FLOAT, false, false, 4u * static_cast<std::uint32_t>(aComponentCount)};
		}

		constexpr VertexFormat Integer(int aComponentCount, unsigned aType)
		{
			return {aComponentCount, aType, false, true, 4u * static_cast<std::uint32_t>(aComponentCount)};
		}

		// The last two entries share a byte layout but differ in reading: a stored 255 becomes 1.0
		// as UNORM and stays 255 as UINT.
		constexpr std::array ourFormats = {
			std::pair{DXGI_FORMAT_R32G32B32A32_FLOAT, Float(4)},
			std::pair{DXGI_FORMAT_R32G32B32_FLOAT, Float(3)},
			std::pair{DXGI_FORMAT_R32G32_FLOAT, Float(2)},
			std::pair{DXGI_FORMAT_R32_FLOAT, Float(1)},
			std::pair{DXGI_FORMAT_R32G32B32A32_UINT, Integer(4, GL_UNSIGNED_INT)},
			std::pair{DXGI_FORMAT_R32G32B32_UINT, Integer(3, GL_UNSIGNED_INT)},
			std::pair{DXGI_FORMAT_R32G32_UINT, Integer(2, GL_UNSIGNED_INT)},
			std::pair{DXGI_FORMAT_R32_UINT, Integer(1, GL_UNSIGNED_INT)},
			std::pair{DXGI_FORMAT_R32G32B32A32_SINT, Integer(4, GL_INT)},
			std::pair{DXGI_FORMAT_R32G32B32_SINT, Integer(3, GL_INT)},
			std::pair{DXGI_FORMAT_R32G32_SINT, Integer(2, GL_INT)},
			std::pair{DXGI_FORMAT_R32_SINT, Integer(1, GL_INT)},
			std::pair{DXGI_FORMAT_R8G8B8A8_UNORM, VertexFormat{4, GL_UNSIGNED_BYTE, true, false, 4}},
			std::pair{DXGI_FORMAT_R8G8B8A8_UINT, VertexFormat{4, GL_UNSIGNED_BYTE, false, true, 4}},
		};
	}

	const VertexFormat* FindVertexFormat(DXGI_FORMAT aFormat)
	{
		const auto found = std::find_if(ourFormats.begin(), ourFormats.end(),
			[aFormat](const auto& anEntry) { return anEntry.first == aFormat; });
		return found != ourFormats.end() ? &found->second : nullptr;
	}
}
