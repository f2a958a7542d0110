#include "Platform/Image/DecodedImage.h"

#include "Platform/Image/ImageFormat.h"


namespace Platform
{
	bool DecodedImage::IsSrgb() const
	{
		return IsSrgbFormat(format);
	}

	bool DecodedImage::IsOpaque() const
	{
		switch (format)
		{
		case DXGI_FORMAT_R8G8B8A8_UNORM:
		case DXGI_FORMAT_R8G8B8A8_UNORM_SRGB:
		case DXGI_FORMAT_B8G8R8A8_UNORM:
		case DXGI_FORMAT_B8G8R8A8_UNORM_SRGB:
		{
			if (mips.empty())
			{
				return true;
			}
			const MipLevel& top = mips.front();
			for (std::uint32_t row = 0; row < top.height; ++row)
			{
				const auto first = top.bytes.begin() + static_cast<std::ptrdiff_t>(row) * top.rowPitch;
				for (auto alpha = first + 3; alpha < first + static_cast<std::ptrdiff_t>(top.width) * 4; alpha += 4)
				{
					if (*alpha != 255)
					{
						return false;
					}
				}
			}
			return true;
		}
		case DXGI_FORMAT_BC1_UNORM:
		case DXGI_FORMAT_BC1_UNORM_SRGB:
		case DXGI_FORMAT_BC2_UNORM:
		case DXGI_FORMAT_BC2_UNORM_SRGB:
		case DXGI_FORMAT_BC3_UNORM:
		case DXGI_FORMAT_BC3_UNORM_SRGB:
		case DXGI_FORMAT_BC7_UNORM:
		case DXGI_FORMAT_BC7_UNORM_SRGB:
			return false;
		default:
			return true;
		}
	}

	ImageResult ImageFailure(std::string aReason)
	{
		return ImageResult{ std::nullopt, std::move(aReason) };
	}
}
