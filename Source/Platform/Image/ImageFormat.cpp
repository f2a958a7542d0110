/*
 * Keeps the list of formats the image readers may hand out and the pairing of plain formats with
 * their sRGB forms. FindImageFormat filters the general format table through the list, while
 * MakeSrgb and IsSrgbFormat search the same pairs from opposite sides, so whatever MakeSrgb
 * converts is recognised as sRGB.
 */
#include "Platform/Image/ImageFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Platform
{
	namespace
	{
		// BGRX is absent because the DDS reader delivers it as BGRA.
		constexpr std::array ourReaderFormats = {
			DXGI_FORMAT_R8G8B8A8_UNORM,
			DXGI_FORMAT_R8G8B8A8_UNORM_SRGB,
			DXGI_FORMAT_B8G8R8A8_UNORM,
			DXGI_FORMAT_B8G8R8A8_UNORM_SRGB,
			DXGI_FORMAT_BC1_UNORM,
			DXGI_FORMAT_BC1_UNORM_SRGB,
			DXGI_FORMAT_BC2_UNORM,
			DXGI_FORMAT_BC2_UNORM_SRGB,
			DXGI_FORMAT_BC3_UNORM,
			DXGI_FORMAT_BC3_UNORM_SRGB,
			DXGI_FORMAT_BC4_UNORM,
			DXGI_FORMAT_BC4_SNORM,
			DXGI_FORMAT_BC5_UNORM,
			DXGI_FORMAT_BC5_SNORM,
			DXGI_FORMAT_BC6H_UF16,
			DXGI_FORMAT_BC6H_SF16,
			DXGI_FORMAT_BC7_UNORM,
			DXGI_FORMAT_BC7_UNORM_SRGB,
		};

		// BGRX does appear here, since the DDS reader asks for the sRGB form before it switches to
		// the format with alpha.
		constexpr std::array ourSrgbForms = {
			std::pair{ DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_B8G8R8X8_UNORM, DXGI_FORMAT_B8G8R8X8_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC2_UNORM, DXGI_FORMAT_BC2_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC3_UNORM, DXGI_FORMAT_BC3_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC7_UNORM, DXGI_FORMAT_BC7_UNORM_SRGB },
		};
	}

	const FormatInfo* FindImageFormat(DXGI_FORMAT aFormat)
	{
		const bool isProduced = std::find(ourReaderFormats.begin(), ourReaderFormats.end(), aFormat) != ourReaderFormats.end();
		return isProduced ? FindFormat(aFormat) : nullptr;
	}

	DXGI_FORMAT MakeSrgb(DXGI_FORMAT aFormat)
	{
		const auto found = std::find_if(ourSrgbForms.begin(), ourSrgbForms.end(),
			[aFormat](const auto& anEntry) { return anEntry.first == aFormat; });
		// A format that is already sRGB matches no first member and comes back as it is, so
		// applying this twice is harmless.
		return found != ourSrgbForms.end() ? found->second : aFormat;
	}

	bool IsSrgbFormat(DXGI_FORMAT aFormat)
	{
		return std::any_of(ourSrgbForms.begin(), ourSrgbForms.end(),
			[aFormat](const auto& anEntry) { return anEntry.second == aFormat; });
	}
}
