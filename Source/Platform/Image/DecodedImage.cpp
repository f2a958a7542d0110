/*
 * Answers questions about a decoded image from its format, reading pixels only where the format
 * alone cannot settle whether the image is opaque.
 */
#include "Platform/Image/DecodedImage.h"

#include "Platform/Image/ImageFormat.h"

namespace Platform
{
	namespace
	{
		// Whether every texel of a level of four-byte texels, alpha last, has alpha 255; row padding is not read.
		bool HasOnlyOpaqueTexels(const MipLevel& aLevel)
		{
			// Rows are found through rowPitch, and within a row the alpha bytes are 3, 7, 11 and
			// so on; the first one below 255 ends the search.
			for (std::uint32_t row = 0; row < aLevel.height; ++row)
			{
				const auto first = aLevel.bytes.begin() + static_cast<std::ptrdiff_t>(row) * aLevel.rowPitch;
				for (auto alpha = first + 3; alpha < first + static_cast<std::ptrdiff_t>(aLevel.width) * 4; alpha += 4)
				{
					if (*alpha != 255)
					{
						return false;
					}
				}
			}
			return true;
		}
	}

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
			return mips.empty() || HasOnlyOpaqueTexels(mips.front());
		// These blocks can encode transparency and are not decoded here, so the answer is false
		// even if every texel happens to be opaque.
		case DXGI_FORMAT_BC1_UNORM:
		case DXGI_FORMAT_BC1_UNORM_SRGB:
		case DXGI_FORMAT_BC2_UNORM:
		case DXGI_FORMAT_BC2_UNORM_SRGB:
		case DXGI_FORMAT_BC3_UNORM:
		case DXGI_FORMAT_BC3_UNORM_SRGB:
		case DXGI_FORMAT_BC7_UNORM:
		case DXGI_FORMAT_BC7_UNORM_SRGB:
			return false;
		// Reached by BC4, BC5 and BC6H, which have no alpha, but also by any format not listed
		// above; a new format with alpha needs its own case.
		default:
			return true;
		}
	}

	ImageResult ImageFailure(std::string aReason)
	{
		return ImageResult{ std::nullopt, std::move(aReason) };
	}
}
