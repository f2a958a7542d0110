/*
 * Parses a DDS file held in memory into a DecodedImage that owns a copy of each mip level. The
 * fixed header is checked and read first, then ReadLayout settles the format and where the pixels
 * start, CheckSize bounds the dimensions and mip count, and a loop slices the data level by level,
 * largest first. Helpers report failure as a non-empty string, which ReadDds turns into an
 * ImageResult without an image. The later steps rely on the earlier checks for their array bounds,
 * shifts and format lookup, so the order matters.
 */
#include "Platform/Image/DdsReader.h"

#include "Platform/Image/DdsPixelFormat.h"
#include "Platform/Image/ImageFile.h"
#include "Platform/Image/ImageFormat.h"
#include "Platform/Image/LittleEndian.h"

#include <algorithm>
#include <bit>

namespace Platform
{
	namespace
	{
		constexpr std::uint32_t Magic = MakeFourCC('D', 'D', 'S', ' ');
		constexpr std::size_t HeaderOffset = 4;
		constexpr std::uint32_t HeaderSize = 124;
		constexpr std::uint32_t PixelFormatSize = 32;
		// Comes to 128: the 4-byte magic and the 124-byte header. Legacy pixel data starts here,
		// while the extended header moves it on to 148.
		constexpr std::size_t ExtendedHeaderOffset = HeaderOffset + HeaderSize;
		constexpr std::size_t ExtendedHeaderSize = 20;
		constexpr std::uint32_t ExtendedFourCC = MakeFourCC('D', 'X', '1', '0');

		constexpr std::uint32_t VolumeFlag = 0x800000;
		constexpr std::uint32_t CubeMapCaps = 0x200;
		constexpr std::uint32_t Texture2DDimension = 3;
		constexpr std::uint32_t CubeMapMiscFlag = 0x4;

		struct Header
		{
			std::uint32_t flags = 0;
			std::uint32_t height = 0;
			std::uint32_t width = 0;
			std::uint32_t mipCount = 0;
			std::uint32_t caps2 = 0;
			DdsPixelFormat pixelFormat;
		};

		// Needs at least 128 bytes in aData, which ReadDds has checked. Offsets count from the end
		// of the magic, so field(12), the width, reads file bytes 16 to 19.
		Header ReadHeader(std::span<const std::uint8_t> aData)
		{
			const auto field = [aData](std::size_t anOffset) { return ReadLittleU32(aData, HeaderOffset + anOffset); };
			Header header;
			header.flags = field(4);
			header.height = field(8);
			header.width = field(12);
			header.mipCount = field(24);
			header.caps2 = field(108);
			header.pixelFormat = DdsPixelFormat{ field(76), field(80), field(84), field(88), field(92), field(96), field(100) };
			return header;
		}

		struct Layout
		{
			DXGI_FORMAT format = DXGI_FORMAT_UNKNOWN;
			std::size_t dataOffset = 0;
		};

		// Pixels stored without alpha are read as BGRA with opaque alpha, so that textures need
		// only the formats with alpha.
		DXGI_FORMAT GetFormatWithAlpha(DXGI_FORMAT aFormat)
		{
			switch (aFormat)
			{
			case DXGI_FORMAT_B8G8R8X8_UNORM:
				return DXGI_FORMAT_B8G8R8A8_UNORM;
			case DXGI_FORMAT_B8G8R8X8_UNORM_SRGB:
				return DXGI_FORMAT_B8G8R8A8_UNORM_SRGB;
			default:
				return aFormat;
			}
		}

		// Finds the format from whichever header the file has; an empty reason means success.
		std::string ReadLayout(std::span<const std::uint8_t> aData, const Header& aHeader, Layout& aLayout)
		{
			const DdsPixelFormat& pixelFormat = aHeader.pixelFormat;
			// Only the four-character flag together with the DX10 code announces an extended
			// header; the code without the flag is treated as a legacy layout.
			if ((pixelFormat.flags & DdsFourCCFlag) == 0 || pixelFormat.fourCC != ExtendedFourCC)
			{
				if ((aHeader.flags & VolumeFlag) != 0)
				{
					return "volume textures are not supported";
				}
				if ((aHeader.caps2 & CubeMapCaps) != 0)
				{
					return "cube maps are not supported";
				}
				aLayout.format = FindLegacyDdsFormat(pixelFormat);
				aLayout.dataOffset = ExtendedHeaderOffset;
				return aLayout.format == DXGI_FORMAT_UNKNOWN
					? "the DDS pixel format (" + DescribeLegacyDdsFormat(pixelFormat) + ") is not supported"
					: "";
			}

			// The first size check covered only 128 bytes, so the 20 bytes read below need their
			// own.
			if (aData.size() < ExtendedHeaderOffset + ExtendedHeaderSize)
			{
				return "the DDS extended header is truncated";
			}
			const auto field = [aData](std::size_t anOffset) { return ReadLittleU32(aData, ExtendedHeaderOffset + anOffset); };
			if (field(4) != Texture2DDimension)
			{
				return "only 2D textures are supported";
			}
			if ((field(8) & CubeMapMiscFlag) != 0)
			{
				return "cube maps are not supported";
			}
			if (field(12) != 1)
			{
				return "texture arrays are not supported";
			}
			aLayout.format = static_cast<DXGI_FORMAT>(field(0));
			aLayout.dataOffset = ExtendedHeaderOffset + ExtendedHeaderSize;
			// BGRX is looked up as BGRA because that is what ReadDds will produce; aLayout keeps
			// the stored format so that ReadDds can still tell that alpha must be filled.
			return FindImageFormat(GetFormatWithAlpha(aLayout.format)) != nullptr
				? ""
				: "the DXGI format " + std::to_string(field(0)) + " is not supported";
		}

		std::string CheckSize(const Header& aHeader)
		{
			// Zero must be refused before the chain length is worked out, and the size limit keeps
			// that length at 15 or less.
			if (aHeader.width == 0 || aHeader.height == 0)
			{
				return "the image has no pixels";
			}
			if (aHeader.width > MaximumImageSide || aHeader.height > MaximumImageSide)
			{
				return "the image is " + std::to_string(aHeader.width) + " by " + std::to_string(aHeader.height) +
					" pixels, more than " + std::to_string(MaximumImageSide) + " on a side";
			}
			// The bit width of the longer side is the number of halvings down to 1, counting the
			// full size: 256 by 64 gives 9 levels, and 5 by 3 gives 3 (5, 2, 1).
			const std::uint32_t fullChain = std::bit_width(std::max(aHeader.width, aHeader.height));
			if (aHeader.mipCount > fullChain)
			{
				return "the header names " + std::to_string(aHeader.mipCount) + " mip levels, more than the " +
					std::to_string(fullChain) + " of a full chain";
			}
			return "";
		}

		// Works only on tightly packed four-byte texels with alpha last: it writes bytes 3, 7, 11
		// and so on, through the end of each level.
		void FillOpaqueAlpha(std::vector<MipLevel>& aMips)
		{
			for (MipLevel& level : aMips)
			{
				for (std::size_t alpha = 3; alpha < level.bytes.size(); alpha += 4)
				{
					level.bytes[alpha] = 0xFF;
				}
			}
		}
	}

	ImageResult ReadDds(std::span<const std::uint8_t> aData, bool aForceSrgb)
	{
		if (aData.size() < HeaderOffset + HeaderSize)
		{
			return ImageFailure("the file is too short to be a DDS file");
		}
		if (ReadLittleU32(aData, 0) != Magic)
		{
			return ImageFailure("the file is not a DDS file");
		}
		// Both size fields must hold their fixed values, since the field offsets used afterwards
		// assume exactly this structure.
		if (ReadLittleU32(aData, HeaderOffset) != HeaderSize || ReadLittleU32(aData, HeaderOffset + 72) != PixelFormatSize)
		{
			return ImageFailure("the DDS header has the wrong size");
		}

		Header header = ReadHeader(aData);
		// A header may give 0 when there is no mip chain; the top level is still present, so it
		// counts as one.
		header.mipCount = std::max<std::uint32_t>(header.mipCount, 1);
		Layout layout;
		if (std::string reason = ReadLayout(aData, header, layout); !reason.empty())
		{
			return ImageFailure(std::move(reason));
		}
		if (std::string reason = CheckSize(header); !reason.empty())
		{
			return ImageFailure(std::move(reason));
		}

		// The sRGB form is taken before alpha is added, so that storedFormat still says BGRX and
		// differs from image.format below.
		const DXGI_FORMAT storedFormat = aForceSrgb ? MakeSrgb(layout.format) : layout.format;
		DecodedImage image;
		image.format = GetFormatWithAlpha(storedFormat);
		// Dereferenced without a null check: each format from the legacy tables, and each sRGB
		// form, must therefore be one that FindImageFormat knows once alpha is added.
		const FormatInfo& storage = *FindImageFormat(image.format);
		image.width = header.width;
		image.height = header.height;
		std::size_t offset = layout.dataOffset;
		for (std::uint32_t level = 0; level < header.mipCount; ++level)
		{
			MipLevel mip;
			// A side that reaches 1 stays there while the other keeps halving: 8 by 2 goes on to 4
			// by 1, 2 by 1 and 1 by 1.
			mip.width = std::max<std::uint32_t>(header.width >> level, 1);
			mip.height = std::max<std::uint32_t>(header.height >> level, 1);
			const LevelBytes size = MeasureLevel(storage, mip.width, mip.height);
			// The offset never passes the end of the data, as it starts within the checked headers
			// and grows only after this test, so the subtraction cannot wrap. Bytes left after the
			// last level are ignored.
			if (size.Total() > aData.size() - offset)
			{
				return ImageFailure("the DDS data is truncated: mip level " + std::to_string(level) + " needs " +
					std::to_string(size.Total()) + " bytes, " + std::to_string(aData.size() - offset) + " remain");
			}
			mip.rowPitch = static_cast<std::uint32_t>(size.rowBytes);
			mip.bytes.assign(aData.begin() + static_cast<std::ptrdiff_t>(offset),
				aData.begin() + static_cast<std::ptrdiff_t>(offset + size.Total()));
			offset += size.Total();
			image.mips.push_back(std::move(mip));
		}
		// The two differ only for BGRX, whose fourth byte carries no alpha and may hold anything.
		if (storedFormat != image.format)
		{
			FillOpaqueAlpha(image.mips);
		}
		return ImageResult{ std::move(image), {} };
	}

	ImageResult ReadDds(const std::string& aPath, bool aForceSrgb)
	{
		return ReadImageFile(aPath,
			[aForceSrgb](std::span<const std::uint8_t> aData) { return ReadDds(aData, aForceSrgb); });
	}
}
