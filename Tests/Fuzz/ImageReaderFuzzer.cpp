// libFuzzer entry for the DDS and Targa readers: any bytes give an image whose levels hold exactly
// the bytes their size needs, or an error; never a read or write outside the input or the image.
// Built and run by Tools/fuzz-images.sh.

#include "Platform/Graphics/FormatTable.h"
#include "Platform/Image/DdsReader.h"
#include "Platform/Image/TgaReader.h"

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <span>

namespace
{
	void Check(bool aCondition, const char* aWhat)
	{
		if (!aCondition)
		{
			std::fprintf(stderr, "Image reader fault: %s\n", aWhat);
			std::abort();
		}
	}

	void CheckImage(const Platform::ImageResult& aResult)
	{
		if (!aResult.image)
		{
			Check(!aResult.error.empty(), "a refused image has no reason");
			return;
		}
		const Platform::DecodedImage& image = *aResult.image;
		const Platform::FormatInfo* const format = Platform::FindFormat(image.format);
		Check(format != nullptr, "the image has a format textures do not take");
		Check(!image.mips.empty(), "the image has no levels");
		Check(image.width == image.mips.front().width && image.height == image.mips.front().height,
			"the first level is not the image's size");
		for (const Platform::MipLevel& level : image.mips)
		{
			const Platform::LevelBytes size = Platform::MeasureLevel(*format, level.width, level.height);
			Check(level.rowPitch == size.rowBytes && level.bytes.size() == size.Total(), "a level's bytes do not fit its size");
		}
	}
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* aData, std::size_t aSize)
{
	const std::span<const std::uint8_t> bytes(aData, aSize);
	CheckImage(Platform::ReadDds(bytes, false));
	CheckImage(Platform::ReadDds(bytes, true));
	CheckImage(Platform::ReadTga(bytes));
	return 0;
}
