/*
 * Decodes common image files through stb_image into a single RGBA level. The signature, length and
 * dimensions are checked before any pixels are decoded, so an oversized image is refused from its
 * header alone. The decoded pixels are then copied into a vector, and stb's own buffer is released
 * on return.
 */
#include "Platform/Image/ImageReader.h"

#include "Platform/Image/ImageFile.h"
#include "Platform/Image/ImageSignature.h"

#include <stb_image.h>

#include <climits>
#include <memory>

namespace Platform
{
	namespace
	{
		constexpr int RgbaChannels = 4;

		// Memory from stb has to go back through stbi_image_free, so the unique_ptr needs this
		// deleter instead of delete.
		struct StbFree
		{
			void operator()(stbi_uc* aPixels) const { stbi_image_free(aPixels); }
		};

		// Call this straight after the stb call that failed, as stb keeps only the latest reason.
		std::string DescribeStbFailure(const char* aPrefix)
		{
			const char* reason = stbi_failure_reason();
			return std::string(aPrefix) + (reason != nullptr ? std::string(" (") + reason + ")" : "");
		}
	}

	ImageResult ReadImage(std::span<const std::uint8_t> aData, bool aForceSrgb)
	{
		// stb tries every format it knows in turn, but none of the others can begin with these
		// signatures, so a Targa, PSD or other file never reaches it.
		if (DetectImageContainer(aData) == ImageContainer::Unknown)
		{
			return ImageFailure("the file is not a PNG, JPEG, BMP or GIF image");
		}
		// The stb functions take the length as an int, and the cast below would otherwise change a
		// larger value.
		if (aData.size() > static_cast<std::size_t>(INT_MAX))
		{
			return ImageFailure("the file is too large");
		}
		const int length = static_cast<int>(aData.size());

		int width = 0;
		int height = 0;
		int channels = 0;
		if (stbi_info_from_memory(aData.data(), length, &width, &height, &channels) == 0)
		{
			return ImageFailure(DescribeStbFailure("the image header cannot be read"));
		}
		if (width < 1 || height < 1 || width > static_cast<int>(MaximumImageSide) || height > static_cast<int>(MaximumImageSide))
		{
			return ImageFailure("the image is " + std::to_string(width) + " by " + std::to_string(height) +
				" pixels, more than " + std::to_string(MaximumImageSide) + " on a side");
		}

		// Asking for four channels makes stb expand every image to RGBA, with alpha 255 where the
		// file has none; channels receives the file's own count.
		const std::unique_ptr<stbi_uc, StbFree> pixels(
			stbi_load_from_memory(aData.data(), length, &width, &height, &channels, RgbaChannels));
		if (!pixels)
		{
			return ImageFailure(DescribeStbFailure("the image cannot be decoded"));
		}

		MipLevel level;
		level.width = static_cast<std::uint32_t>(width);
		level.height = static_cast<std::uint32_t>(height);
		level.rowPitch = level.width * RgbaChannels;
		// Rows are packed without padding. At the largest size this is 65536 times 16384 bytes, or
		// 1 GiB.
		level.bytes.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(level.rowPitch) * level.height);

		DecodedImage image;
		// The flag only changes how the values are labelled; the bytes are the same either way.
		image.format = aForceSrgb ? DXGI_FORMAT_R8G8B8A8_UNORM_SRGB : DXGI_FORMAT_R8G8B8A8_UNORM;
		image.width = level.width;
		image.height = level.height;
		image.mips.push_back(std::move(level));
		return ImageResult{ std::move(image), {} };
	}

	ImageResult ReadImage(const std::string& aPath, bool aForceSrgb)
	{
		return ReadImageFile(aPath,
			[aForceSrgb](std::span<const std::uint8_t> aData) { return ReadImage(aData, aForceSrgb); });
	}
}
