/*
 * Reads uncompressed 32-bit true-colour Targa images into one level of RGBA pixels, top row first.
 * ReadTga picks the header fields out of the bytes, CheckHeader refuses every variant the
 * conversion does not handle, and ConvertPixels reorders rows and channels once the data is known
 * to be long enough. ConvertPixels checks nothing itself, so it must run last.
 */
#include "Platform/Image/TgaReader.h"

#include "Platform/Image/ImageFile.h"
#include "Platform/Image/LittleEndian.h"

#include <algorithm>

namespace Platform
{
	namespace
	{
		constexpr std::size_t TgaHeaderSize = 18;
		constexpr std::uint8_t TrueColourType = 2;
		constexpr std::uint8_t PixelDepth = 32;
		// The descriptor packs several fields into one byte: 0x28 means 8 alpha bits (0x28 & 0x0F)
		// with rows stored from the top (0x28 & 0x20).
		constexpr std::uint8_t AlphaDepthBits = 0x0F;
		constexpr std::uint8_t RightToLeftBit = 0x10;
		constexpr std::uint8_t TopToBottomBit = 0x20;
		constexpr std::uint8_t InterleavingBits = 0xC0;

		struct TgaHeader
		{
			std::uint8_t idLength = 0;
			std::uint8_t colourMapType = 0;
			std::uint8_t imageType = 0;
			std::uint16_t width = 0;
			std::uint16_t height = 0;
			std::uint8_t pixelDepth = 0;
			std::uint8_t descriptor = 0;
		};

		// Called only for types other than 2, to give the known ones a clearer message. Types 1
		// and 9 get here only when the header claims to have no colour map.
		std::string DescribeImageType(std::uint8_t anImageType)
		{
			switch (anImageType)
			{
			case 0:
				return "the Targa file holds no image";
			case 1:
			case 9:
				return "colour-mapped Targa images are not supported";
			case 3:
			case 11:
				return "greyscale Targa images are not supported";
			case 10:
				return "run-length compressed Targa images are not supported";
			default:
				return "the Targa image type " + std::to_string(anImageType) + " is not supported";
			}
		}

		// The colour-map fields mean nothing without a colour map, so they are not checked.
		std::string CheckHeader(const TgaHeader& aHeader)
		{
			// Refusing every colour map is also what lets ReadTga place the pixels directly after
			// the image ID, with no palette to skip.
			if (aHeader.colourMapType != 0)
			{
				return aHeader.colourMapType == 1 ? "colour-mapped Targa images are not supported"
												  : "the Targa colour map type is invalid";
			}
			if (aHeader.imageType != TrueColourType)
			{
				return DescribeImageType(aHeader.imageType);
			}
			if (aHeader.pixelDepth != PixelDepth)
			{
				return "only 32-bit Targa images are supported, this one has " + std::to_string(aHeader.pixelDepth) +
					" bits per pixel";
			}
			// A depth of 0 passes as well as 8; in both cases ConvertPixels copies the fourth byte
			// as stored.
			const int alphaDepth = aHeader.descriptor & AlphaDepthBits;
			if (alphaDepth != 0 && alphaDepth != 8)
			{
				return "the Targa alpha depth of " + std::to_string(alphaDepth) + " bits does not fit 32-bit pixels";
			}
			if ((aHeader.descriptor & RightToLeftBit) != 0)
			{
				return "Targa images stored right to left are not supported";
			}
			if ((aHeader.descriptor & InterleavingBits) != 0)
			{
				return "interleaved Targa images are not supported";
			}
			if (aHeader.width == 0 || aHeader.height == 0)
			{
				return "the image has no pixels";
			}
			if (aHeader.width > MaximumImageSide || aHeader.height > MaximumImageSide)
			{
				return "the image is " + std::to_string(aHeader.width) + " by " + std::to_string(aHeader.height) +
					" pixels, more than " + std::to_string(MaximumImageSide) + " on a side";
			}
			// An empty string means the header is accepted.
			return "";
		}

		// Stored rows are BGRA, from the bottom unless the descriptor says otherwise.
		MipLevel ConvertPixels(std::span<const std::uint8_t> aPixels, const TgaHeader& aHeader)
		{
			// Expects aPixels to hold exactly width times height times 4 bytes; the output has the
			// same size, with no row padding.
			MipLevel level;
			level.width = aHeader.width;
			level.height = aHeader.height;
			level.rowPitch = level.width * 4;
			level.bytes.resize(aPixels.size());
			const bool isTopFirst = (aHeader.descriptor & TopToBottomBit) != 0;
			for (std::uint32_t row = 0; row < level.height; ++row)
			{
				// With 3 rows stored from the bottom, output row 0 comes from stored row 2, row 1
				// from row 1 and row 2 from row 0.
				const std::uint32_t storedRow = isTopFirst ? row : level.height - 1 - row;
				const auto source = aPixels.subspan(static_cast<std::size_t>(storedRow) * level.rowPitch, level.rowPitch);
				std::uint8_t* target = level.bytes.data() + static_cast<std::size_t>(row) * level.rowPitch;
				for (std::size_t pixel = 0; pixel < source.size(); pixel += 4)
				{
					// Red and blue trade places, while green and alpha stay where they are.
					target[pixel] = source[pixel + 2];
					target[pixel + 1] = source[pixel + 1];
					target[pixel + 2] = source[pixel];
					target[pixel + 3] = source[pixel + 3];
				}
			}
			return level;
		}
	}

	ImageResult ReadTga(std::span<const std::uint8_t> aData)
	{
		// The fields below are read at fixed positions up to byte 17, so all 18 bytes must be
		// there.
		if (aData.size() < TgaHeaderSize)
		{
			return ImageFailure("the file is too short to be a Targa file");
		}
		TgaHeader header;
		header.idLength = aData[0];
		header.colourMapType = aData[1];
		header.imageType = aData[2];
		header.width = ReadLittleU16(aData, 12);
		header.height = ReadLittleU16(aData, 14);
		header.pixelDepth = aData[16];
		header.descriptor = aData[17];
		if (std::string reason = CheckHeader(header); !reason.empty())
		{
			return ImageFailure(std::move(reason));
		}

		// The optional image ID, up to 255 bytes long, sits between the header and the pixels.
		// With an ID of 5 bytes, a 2 by 2 image has its 16 pixel bytes at offset 23 and needs a
		// file of at least 39.
		const std::size_t pixelOffset = TgaHeaderSize + header.idLength;
		const std::size_t pixelBytes = static_cast<std::size_t>(header.width) * header.height * 4;
		// The offset is compared first so that the subtraction cannot wrap when the file ends
		// inside the image ID. The message clamps the offset for the same reason and then reports
		// 0 bytes present.
		if (pixelOffset > aData.size() || pixelBytes > aData.size() - pixelOffset)
		{
			return ImageFailure("the Targa pixel data is truncated: " + std::to_string(pixelBytes) + " bytes needed, " +
				std::to_string(aData.size() - std::min(pixelOffset, aData.size())) + " present");
		}

		DecodedImage image;
		// Targa pixels are always labelled sRGB; unlike the other readers, this one has no flag
		// for it.
		image.format = DXGI_FORMAT_R8G8B8A8_UNORM_SRGB;
		image.width = header.width;
		image.height = header.height;
		// The subspan leaves out whatever follows the pixels, such as a Targa footer.
		image.mips.push_back(ConvertPixels(aData.subspan(pixelOffset, pixelBytes), header));
		return ImageResult{ std::move(image), {} };
	}

	ImageResult ReadTga(const std::string& aPath)
	{
		return ReadImageFile(aPath, [](std::span<const std::uint8_t> aData) { return ReadTga(aData); });
	}
}
