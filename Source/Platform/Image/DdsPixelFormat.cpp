/*
 * Turns the pixel format block of a DDS header without the extended header into a DXGI format by
 * lookup in two constant tables, one keyed by four-character code and one by channel masks. The
 * flags choose the table, and a layout found in neither comes back as DXGI_FORMAT_UNKNOWN. The
 * describing function tests the flags in the same order, so an error message shows the fields on
 * which the lookup failed.
 */
#include "Platform/Image/DdsPixelFormat.h"

#include <algorithm>
#include <array>
#include <cstdio>
#include <utility>

namespace Platform
{
	namespace
	{
		// Several codes share one format: DXT2 and DXT4 have the block layouts of DXT3 and DXT5,
		// and their premultiplied alpha is not reported to the caller.
		constexpr std::array ourFourCCs = {
			std::pair{ MakeFourCC('D', 'X', 'T', '1'), DXGI_FORMAT_BC1_UNORM },
			std::pair{ MakeFourCC('D', 'X', 'T', '2'), DXGI_FORMAT_BC2_UNORM },
			std::pair{ MakeFourCC('D', 'X', 'T', '3'), DXGI_FORMAT_BC2_UNORM },
			std::pair{ MakeFourCC('D', 'X', 'T', '4'), DXGI_FORMAT_BC3_UNORM },
			std::pair{ MakeFourCC('D', 'X', 'T', '5'), DXGI_FORMAT_BC3_UNORM },
			std::pair{ MakeFourCC('A', 'T', 'I', '1'), DXGI_FORMAT_BC4_UNORM },
			std::pair{ MakeFourCC('B', 'C', '4', 'U'), DXGI_FORMAT_BC4_UNORM },
			std::pair{ MakeFourCC('B', 'C', '4', 'S'), DXGI_FORMAT_BC4_SNORM },
			std::pair{ MakeFourCC('A', 'T', 'I', '2'), DXGI_FORMAT_BC5_UNORM },
			std::pair{ MakeFourCC('B', 'C', '5', 'U'), DXGI_FORMAT_BC5_UNORM },
			std::pair{ MakeFourCC('B', 'C', '5', 'S'), DXGI_FORMAT_BC5_SNORM },
		};

		struct Masks
		{
			std::uint32_t red;
			std::uint32_t green;
			std::uint32_t blue;
			std::uint32_t alpha;
			DXGI_FORMAT format;
		};

		// Masks apply to the pixel read as a little-endian number, so red in 0x000000FF is the
		// first byte in memory, which gives RGBA order.
		constexpr std::array ourMasks = {
			Masks{ 0x000000FF, 0x0000FF00, 0x00FF0000, 0xFF000000, DXGI_FORMAT_R8G8B8A8_UNORM },
			Masks{ 0x00FF0000, 0x0000FF00, 0x000000FF, 0xFF000000, DXGI_FORMAT_B8G8R8A8_UNORM },
			Masks{ 0x00FF0000, 0x0000FF00, 0x000000FF, 0x00000000, DXGI_FORMAT_B8G8R8X8_UNORM },
		};
	}

	DXGI_FORMAT FindLegacyDdsFormat(const DdsPixelFormat& aPixelFormat)
	{
		// The RGB flag wins when both flags are set; a failed mask lookup does not fall back to
		// the four-character code.
		if ((aPixelFormat.flags & DdsRgbFlag) != 0)
		{
			const auto found = std::find_if(ourMasks.begin(), ourMasks.end(), [&aPixelFormat](const Masks& aMasks) {
				return aPixelFormat.redMask == aMasks.red && aPixelFormat.greenMask == aMasks.green &&
					aPixelFormat.blueMask == aMasks.blue && aPixelFormat.alphaMask == aMasks.alpha;
			});
			// All three mask entries describe four-byte pixels, so a 24-bit layout with the same
			// colour masks must not match.
			return aPixelFormat.bitCount == 32 && found != ourMasks.end() ? found->format : DXGI_FORMAT_UNKNOWN;
		}
		if ((aPixelFormat.flags & DdsFourCCFlag) != 0)
		{
			const auto found = std::find_if(ourFourCCs.begin(), ourFourCCs.end(),
				[&aPixelFormat](const auto& anEntry) { return anEntry.first == aPixelFormat.fourCC; });
			return found != ourFourCCs.end() ? found->second : DXGI_FORMAT_UNKNOWN;
		}
		return DXGI_FORMAT_UNKNOWN;
	}

	std::string DescribeLegacyDdsFormat(const DdsPixelFormat& aPixelFormat)
	{
		// The longest text, with a ten-digit bit count, takes 65 characters, so nothing is cut
		// off.
		std::array<char, 96> text{};
		if ((aPixelFormat.flags & DdsRgbFlag) != 0)
		{
			std::snprintf(text.data(), text.size(), "%u-bit RGB with masks %08X %08X %08X %08X",
				static_cast<unsigned>(aPixelFormat.bitCount), static_cast<unsigned>(aPixelFormat.redMask),
				static_cast<unsigned>(aPixelFormat.greenMask), static_cast<unsigned>(aPixelFormat.blueMask),
				static_cast<unsigned>(aPixelFormat.alphaMask));
		}
		else if ((aPixelFormat.flags & DdsFourCCFlag) != 0)
		{
			std::array<char, 4> code{};
			for (std::size_t index = 0; index < code.size(); ++index)
			{
				const char character = static_cast<char>((aPixelFormat.fourCC >> (8 * index)) & 0xFF);
				// Bytes outside printable ASCII become '?', whether char is signed or not, so a
				// damaged header cannot put control characters into the message.
				code[index] = character >= ' ' && character <= '~' ? character : '?';
			}
			std::snprintf(text.data(), text.size(), "four-character code '%c%c%c%c'", code[0], code[1], code[2], code[3]);
		}
		else
		{
			std::snprintf(text.data(), text.size(), "pixel format flags %08X", static_cast<unsigned>(aPixelFormat.flags));
		}
		return text.data();
	}
}
