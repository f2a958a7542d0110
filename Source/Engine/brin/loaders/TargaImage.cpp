/*
 * Reads a Targa file through the platform reader and hands over its first mip level as a plain
 * pixel buffer.
 */
#include "Engine/brin/loaders/TargaImage.h"

#include "Engine/brin/settings/AssetPaths.h"
#include "Platform/Image/TgaReader.h"

namespace Vesk
{
	std::unique_ptr<TargaImage> LoadTargaImage(const std::wstring& aPath, std::string* anError)
	{
		Platform::ImageResult result = Platform::ReadTga(WideToNarrow(aPath));
		// An image without mip levels counts as a failure too, since the first level is read
		// below.
		if (!result.image || result.image->mips.empty())
		{
			if (anError != nullptr)
			{
				*anError = result.error;
			}
			return nullptr;
		}
		Platform::MipLevel& level = result.image->mips.front();
		auto image = std::make_unique<TargaImage>();
		image->myWidth = static_cast<uint16_t>(level.width);
		image->myHeight = static_cast<uint16_t>(level.height);
		// Moved, not copied: the reader's result is discarded on return.
		image->myPixels = std::move(level.bytes);
		return image;
	}
}
