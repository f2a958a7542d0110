#include "Platform/Graphics/FormatTable.h"

#include <epoxy/gl.h>

#include <algorithm>
#include <array>
#include <utility>

namespace Platform
{
	namespace
	{
		constexpr FormatInfo Color(DXGI_FORMAT aFamily, unsigned aStorage, unsigned anUploadFormat, unsigned anUploadType,
			std::uint32_t aBytesPerTexel, bool anIsTypeless = false)
		{
			return {aFamily, aStorage, 0, anUploadFormat, anUploadType, aBytesPerTexel, anIsTypeless, false, false};
		}

		// Formats of the 32-bit float family: colour storage unless the resource is bound for depth.
		constexpr FormatInfo Red32(bool anIsTypeless, bool anIsDepthView)
		{
			return {DXGI_FORMAT_R32_TYPELESS, anIsDepthView ? 0u : GL_R32F, GL_DEPTH_COMPONENT32F, GL_RED, GL_FLOAT, 4,
				anIsTypeless, anIsDepthView, false};
		}

		// Packed depth and stencil is stored as depth whatever the binding; Direct3D and OpenGL lay
		// its bits out differently, so it takes no initial data.
		constexpr FormatInfo DepthStencil24(bool anIsTypeless, bool anIsDepthView)
		{
			return {DXGI_FORMAT_R24G8_TYPELESS, 0, GL_DEPTH24_STENCIL8, 0, 0, 4, anIsTypeless, anIsDepthView, true};
		}

		const std::array ourFormats = {
			std::pair{DXGI_FORMAT_R32G32B32A32_FLOAT, Color(DXGI_FORMAT_R32G32B32A32_TYPELESS, GL_RGBA32F, GL_RGBA, GL_FLOAT, 16)},
			std::pair{DXGI_FORMAT_R16G16B16A16_FLOAT,
				Color(DXGI_FORMAT_R16G16B16A16_TYPELESS, GL_RGBA16F, GL_RGBA, GL_HALF_FLOAT, 8)},
			std::pair{DXGI_FORMAT_R8G8B8A8_TYPELESS, Color(DXGI_FORMAT_R8G8B8A8_TYPELESS, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4, true)},
			std::pair{DXGI_FORMAT_R8G8B8A8_UNORM, Color(DXGI_FORMAT_R8G8B8A8_TYPELESS, GL_RGBA8, GL_RGBA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_R8G8B8A8_UNORM_SRGB,
				Color(DXGI_FORMAT_R8G8B8A8_TYPELESS, GL_SRGB8_ALPHA8, GL_RGBA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_B8G8R8A8_TYPELESS, Color(DXGI_FORMAT_B8G8R8A8_TYPELESS, GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4, true)},
			std::pair{DXGI_FORMAT_B8G8R8A8_UNORM, Color(DXGI_FORMAT_B8G8R8A8_TYPELESS, GL_RGBA8, GL_BGRA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_B8G8R8A8_UNORM_SRGB,
				Color(DXGI_FORMAT_B8G8R8A8_TYPELESS, GL_SRGB8_ALPHA8, GL_BGRA, GL_UNSIGNED_BYTE, 4)},
			std::pair{DXGI_FORMAT_R8_UNORM, Color(DXGI_FORMAT_R8_TYPELESS, GL_R8, GL_RED, GL_UNSIGNED_BYTE, 1)},
			std::pair{DXGI_FORMAT_R32_TYPELESS, Red32(true, false)},
			std::pair{DXGI_FORMAT_R32_FLOAT, Red32(false, false)},
			std::pair{DXGI_FORMAT_D32_FLOAT, Red32(false, true)},
			std::pair{DXGI_FORMAT_R24G8_TYPELESS, DepthStencil24(true, false)},
			std::pair{DXGI_FORMAT_D24_UNORM_S8_UINT, DepthStencil24(false, true)},
			std::pair{DXGI_FORMAT_R24_UNORM_X8_TYPELESS, DepthStencil24(false, false)},
		};
	}

	const FormatInfo* FindFormat(DXGI_FORMAT aFormat)
	{
		const auto found = std::find_if(ourFormats.begin(), ourFormats.end(),
			[aFormat](const auto& anEntry) { return anEntry.first == aFormat; });
		return found != ourFormats.end() ? &found->second : nullptr;
	}
}
