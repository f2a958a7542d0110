#include "Platform/Image/ImageFormat.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Platform
{
	namespace
	{
		constexpr ImageLayout Pixels{ 1, 4 };
		constexpr ImageLayout SmallBlocks{ 4, 8 };
		constexpr ImageLayout LargeBlocks{ 4, 16 };

		constexpr std::array ourLayouts = {
			std::pair{ DXGI_FORMAT_R8G8B8A8_UNORM, Pixels },
			std::pair{ DXGI_FORMAT_R8G8B8A8_UNORM_SRGB, Pixels },
			std::pair{ DXGI_FORMAT_B8G8R8A8_UNORM, Pixels },
			std::pair{ DXGI_FORMAT_B8G8R8A8_UNORM_SRGB, Pixels },
			std::pair{ DXGI_FORMAT_BC1_UNORM, SmallBlocks },
			std::pair{ DXGI_FORMAT_BC1_UNORM_SRGB, SmallBlocks },
			std::pair{ DXGI_FORMAT_BC2_UNORM, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC2_UNORM_SRGB, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC3_UNORM, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC3_UNORM_SRGB, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC4_UNORM, SmallBlocks },
			std::pair{ DXGI_FORMAT_BC4_SNORM, SmallBlocks },
			std::pair{ DXGI_FORMAT_BC5_UNORM, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC5_SNORM, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC6H_UF16, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC6H_SF16, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC7_UNORM, LargeBlocks },
			std::pair{ DXGI_FORMAT_BC7_UNORM_SRGB, LargeBlocks },
		};

		constexpr std::array ourSrgbForms = {
			std::pair{ DXGI_FORMAT_R8G8B8A8_UNORM, DXGI_FORMAT_R8G8B8A8_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_B8G8R8A8_UNORM, DXGI_FORMAT_B8G8R8A8_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_B8G8R8X8_UNORM, DXGI_FORMAT_B8G8R8X8_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC1_UNORM, DXGI_FORMAT_BC1_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC2_UNORM, DXGI_FORMAT_BC2_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC3_UNORM, DXGI_FORMAT_BC3_UNORM_SRGB },
			std::pair{ DXGI_FORMAT_BC7_UNORM, DXGI_FORMAT_BC7_UNORM_SRGB },
		};

		std::uint32_t CountBlocks(std::uint32_t aPixels, std::uint32_t aBlockSide)
		{
			return std::max<std::uint32_t>(1, (aPixels + aBlockSide - 1) / aBlockSide);
		}
	}

	std::optional<ImageLayout> FindImageLayout(DXGI_FORMAT aFormat)
	{
		const auto found = std::find_if(ourLayouts.begin(), ourLayouts.end(),
			[aFormat](const auto& anEntry) { return anEntry.first == aFormat; });
		if (found == ourLayouts.end())
		{
			return std::nullopt;
		}
		return found->second;
	}

	LevelSize MeasureLevel(const ImageLayout& aLayout, std::uint32_t aWidth, std::uint32_t aHeight)
	{
		LevelSize size;
		size.rowPitch = CountBlocks(aWidth, aLayout.blockSide) * aLayout.bytesPerBlock;
		size.rowCount = CountBlocks(aHeight, aLayout.blockSide);
		size.byteCount = static_cast<std::size_t>(size.rowPitch) * size.rowCount;
		return size;
	}

	DXGI_FORMAT MakeSrgb(DXGI_FORMAT aFormat)
	{
		const auto found = std::find_if(ourSrgbForms.begin(), ourSrgbForms.end(),
			[aFormat](const auto& anEntry) { return anEntry.first == aFormat; });
		return found != ourSrgbForms.end() ? found->second : aFormat;
	}

	bool IsSrgbFormat(DXGI_FORMAT aFormat)
	{
		return std::any_of(ourSrgbForms.begin(), ourSrgbForms.end(),
			[aFormat](const auto& anEntry) { return anEntry.second == aFormat; });
	}
}
