#include "Platform/Image/DecodedImage.h"

#include "Platform/Image/ImageFormat.h"

namespace Platform
{
	bool DecodedImage::IsSrgb() const
	{
		return IsSrgbFormat(format);
	}

	ImageResult ImageFailure(std::string aReason)
	{
		return ImageResult{ std::nullopt, std::move(aReason) };
	}
}
