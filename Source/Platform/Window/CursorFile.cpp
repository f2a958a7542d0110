/*
 * Decodes one image of a cursor file into RGBA pixels. ReadCursorFile checks the directory, picks
 * an entry by width and narrows the data to that entry's bytes; ReadBitmapLayout turns the bitmap
 * header into offsets within them, and DecodePixels follows those offsets. The order matters,
 * because the byte readers and pixel loops index directly and rely on sizes proved beforehand. A
 * failure at any step becomes a result with a reason and no image.
 */
#include "Platform/Window/CursorFile.h"

#include <algorithm>
#include <array>
#include <cstdlib>

namespace Platform
{
	namespace
	{
		constexpr std::size_t DirectoryHeaderSize = 6;
		constexpr std::size_t DirectoryEntrySize = 16;
		constexpr std::size_t BitmapHeaderSize = 40;
		constexpr int PreferredWidth = 32;
		constexpr int MaximumSide = 256;

		// Reads little-endian whatever the host's byte order; the caller must ensure that both
		// bytes exist.
		std::uint16_t ReadU16(std::span<const std::uint8_t> aData, std::size_t anOffset)
		{
			return static_cast<std::uint16_t>(aData[anOffset] | (aData[anOffset + 1] << 8));
		}

		std::uint32_t ReadU32(std::span<const std::uint8_t> aData, std::size_t anOffset)
		{
			return static_cast<std::uint32_t>(aData[anOffset]) | (static_cast<std::uint32_t>(aData[anOffset + 1]) << 8) |
				(static_cast<std::uint32_t>(aData[anOffset + 2]) << 16) |
				(static_cast<std::uint32_t>(aData[anOffset + 3]) << 24);
		}

		std::int32_t ReadI32(std::span<const std::uint8_t> aData, std::size_t anOffset)
		{
			return static_cast<std::int32_t>(ReadU32(aData, anOffset));
		}

		CursorFileResult Failure(std::string aReason)
		{
			return CursorFileResult{ std::nullopt, std::move(aReason) };
		}

		// Where the parts of an image lie: header, palette, colour rows, then mask rows. Offsets
		// count from the start of the image, not of the file, and strides are in bytes.
		struct Bitmap
		{
			int width;
			int height;
			int bitsPerPixel;
			std::size_t paletteOffset;
			std::size_t paletteCount;
			std::size_t colourOffset;
			std::size_t colourStride;
			std::size_t maskOffset;
			std::size_t maskStride;
			bool hasMask;
		};

		// Checks the bitmap header and the sizes it implies against the image's bytes.
		std::optional<Bitmap> ReadBitmapLayout(std::span<const std::uint8_t> anImage, std::string& anError)
		{
			if (anImage.size() < BitmapHeaderSize)
			{
				anError = "the image header is truncated";
				return std::nullopt;
			}
			const std::uint32_t headerSize = ReadU32(anImage, 0);
			const std::int32_t width = ReadI32(anImage, 4);
			const std::int32_t doubleHeight = ReadI32(anImage, 8);
			const std::uint16_t planes = ReadU16(anImage, 12);
			const std::uint16_t bitsPerPixel = ReadU16(anImage, 14);
			const std::uint32_t compression = ReadU32(anImage, 16);
			const std::uint32_t coloursUsed = ReadU32(anImage, 32);

			// A header longer than 40 bytes is accepted; its extra fields are skipped because the
			// palette is taken to start at headerSize.
			if (headerSize < BitmapHeaderSize || headerSize > anImage.size())
			{
				anError = "the image header size is invalid";
				return std::nullopt;
			}
			// The stored height covers the colour bitmap and the mask; top-down rows do not occur in cursors.
			if (width < 1 || width > MaximumSide || doubleHeight < 2 || doubleHeight > 2 * MaximumSide ||
				doubleHeight % 2 != 0)
			{
				anError = "the image size is invalid";
				return std::nullopt;
			}
			if (planes != 1)
			{
				anError = "the image plane count is invalid";
				return std::nullopt;
			}
			if (bitsPerPixel != 1 && bitsPerPixel != 4 && bitsPerPixel != 8 && bitsPerPixel != 24 && bitsPerPixel != 32)
			{
				anError = "the colour depth is not supported";
				return std::nullopt;
			}
			if (compression != 0)
			{
				anError = "compressed cursor images are not supported";
				return std::nullopt;
			}
			// An indexed image can address 2 to the power of its depth colours, so 16 at 4 bits.
			// Deeper images do not index a palette, but one may still be stored, and its size is
			// needed to find the pixels after it.
			const std::size_t paletteLimit = bitsPerPixel <= 8 ? (std::size_t{ 1 } << bitsPerPixel) : 256;
			if (coloursUsed > paletteLimit)
			{
				anError = "the palette size is invalid";
				return std::nullopt;
			}

			Bitmap bitmap{};
			bitmap.width = width;
			bitmap.height = doubleHeight / 2;
			bitmap.bitsPerPixel = bitsPerPixel;
			bitmap.paletteOffset = headerSize;
			// A stored count of 0 means a full palette for indexed images and no palette for
			// deeper ones.
			bitmap.paletteCount = bitsPerPixel <= 8 && coloursUsed == 0 ? paletteLimit : coloursUsed;
			bitmap.colourOffset = bitmap.paletteOffset + bitmap.paletteCount * 4;
			// Rows are padded to whole 4-byte units: 10 pixels of 24 bits are 240 bits, rounded up
			// to 8 units or 32 bytes.
			bitmap.colourStride = ((static_cast<std::size_t>(width) * bitsPerPixel + 31) / 32) * 4;
			bitmap.maskOffset = bitmap.colourOffset + bitmap.colourStride * bitmap.height;
			bitmap.maskStride = ((static_cast<std::size_t>(width) + 31) / 32) * 4;
			// A 32x32 image of 4 bits with a 40-byte header and 16 colours has its colours at 40 +
			// 64 = 104, its mask at 104 + 32 * 16 = 616 and its end at 616 + 32 * 4 = 744.
			const std::size_t maskEnd = bitmap.maskOffset + bitmap.maskStride * bitmap.height;

			// Some writers leave out the mask of a 32-bit image, whose alpha makes it redundant.
			bitmap.hasMask = maskEnd <= anImage.size();
			// The mask offset is also the end of the colour rows, so this proves that every colour
			// row can be read.
			const bool colourFits = bitmap.maskOffset <= anImage.size();
			if (!colourFits || (!bitmap.hasMask && bitsPerPixel != 32))
			{
				anError = "the image data is truncated";
				return std::nullopt;
			}
			return bitmap;
		}

		// Pixels are packed from the high bits down: at 4 bits, column 1 starts at bit 4 of byte
		// 0, and a shift of 0 picks the low half. Depths of 1, 4 and 8 divide a byte evenly, so no
		// pixel straddles two. The mask is read this way too, at 1 bit.
		std::size_t GetPaletteIndex(std::span<const std::uint8_t> aRow, int aColumn, int aBitsPerPixel)
		{
			const std::size_t bit = static_cast<std::size_t>(aColumn) * aBitsPerPixel;
			const std::uint8_t byte = aRow[bit / 8];
			const int shift = 8 - aBitsPerPixel - static_cast<int>(bit % 8);
			return static_cast<std::size_t>((byte >> shift) & ((1 << aBitsPerPixel) - 1));
		}

		bool DecodePixels(std::span<const std::uint8_t> anImage, const Bitmap& aBitmap, CursorImage& anOutput,
			std::string& anError)
		{
			anOutput.width = aBitmap.width;
			anOutput.height = aBitmap.height;
			anOutput.pixels.assign(static_cast<std::size_t>(aBitmap.width) * aBitmap.height * 4, 0);
			bool anyAlpha = false;

			for (int row = 0; row < aBitmap.height; ++row)
			{
				// Rows are stored from the bottom up, so output row 0 comes from the last stored
				// row.
				const std::size_t storedRow = static_cast<std::size_t>(aBitmap.height - 1 - row);
				const auto colours = anImage.subspan(aBitmap.colourOffset + storedRow * aBitmap.colourStride, aBitmap.colourStride);
				for (int column = 0; column < aBitmap.width; ++column)
				{
					std::array<std::uint8_t, 4> bgra{ 0, 0, 0, 0 };
					if (aBitmap.bitsPerPixel <= 8)
					{
						const std::size_t index = GetPaletteIndex(colours, column, aBitmap.bitsPerPixel);
						// The palette may hold fewer colours than the depth can address; without
						// this check, pixel data would be read as a colour.
						if (index >= aBitmap.paletteCount)
						{
							anError = "a pixel refers past the end of the palette";
							return false;
						}
						const std::size_t entry = aBitmap.paletteOffset + index * 4;
						// The fourth byte of a palette entry is not alpha, so the pixel starts
						// opaque and the mask decides later.
						bgra = { anImage[entry], anImage[entry + 1], anImage[entry + 2], 255 };
					}
					else
					{
						const std::size_t bytes = static_cast<std::size_t>(aBitmap.bitsPerPixel / 8);
						const std::size_t first = static_cast<std::size_t>(column) * bytes;
						bgra = { colours[first], colours[first + 1], colours[first + 2],
							static_cast<std::uint8_t>(bytes == 4 ? colours[first + 3] : 255) };
						// One pixel with non-zero alpha is enough to treat the channel as real; if
						// all are zero, the mask is used when there is one.
						anyAlpha = anyAlpha || (bytes == 4 && bgra[3] != 0);
					}
					std::uint8_t* pixel = &anOutput.pixels[(static_cast<std::size_t>(row) * aBitmap.width + column) * 4];
					pixel[0] = bgra[2];
					pixel[1] = bgra[1];
					pixel[2] = bgra[0];
					pixel[3] = bgra[3];
				}
			}

			// Without an alpha channel, the mask decides: a set bit is transparent.
			const bool useMask = aBitmap.hasMask && (aBitmap.bitsPerPixel != 32 || !anyAlpha);
			for (int row = 0; useMask && row < aBitmap.height; ++row)
			{
				const std::size_t storedRow = static_cast<std::size_t>(aBitmap.height - 1 - row);
				const auto mask = anImage.subspan(aBitmap.maskOffset + storedRow * aBitmap.maskStride, aBitmap.maskStride);
				for (int column = 0; column < aBitmap.width; ++column)
				{
					std::uint8_t* pixel = &anOutput.pixels[(static_cast<std::size_t>(row) * aBitmap.width + column) * 4];
					const bool transparent = GetPaletteIndex(mask, column, 1) != 0;
					// Replacing alpha outright loses nothing, since images that reach this loop
					// have no alpha channel in use.
					pixel[3] = transparent ? 0 : 255;
					if (transparent)
					{
						// A masked pixel with a colour, which Windows uses to invert the screen,
						// becomes plainly transparent here.
						pixel[0] = pixel[1] = pixel[2] = 0;
					}
				}
			}
			return true;
		}

		// Judges entries by the directory's width byte alone, where 0 stands for 256. The strict
		// comparison keeps the earlier entry on a tie: widths 16 and 48 are both 16 away from 32,
		// so the first wins. The caller must have checked that there is an entry and that the
		// directory fits the data.
		std::size_t ChooseEntry(std::span<const std::uint8_t> aData, std::size_t aCount)
		{
			std::size_t best = 0;
			int bestDistance = MaximumSide + 1;
			for (std::size_t entry = 0; entry < aCount; ++entry)
			{
				const int storedWidth = aData[DirectoryHeaderSize + entry * DirectoryEntrySize];
				const int width = storedWidth == 0 ? MaximumSide : storedWidth;
				const int distance = std::abs(width - PreferredWidth);
				if (distance < bestDistance)
				{
					best = entry;
					bestDistance = distance;
				}
			}
			return best;
		}
	}

	CursorFileResult ReadCursorFile(std::span<const std::uint8_t> aData)
	{
		if (aData.size() < DirectoryHeaderSize)
		{
			return Failure("the file is too short to be a cursor");
		}
		// The first word is reserved as 0; type 2 marks a cursor, whereas an icon has type 1.
		if (ReadU16(aData, 0) != 0 || ReadU16(aData, 2) != 2)
		{
			return Failure("the file is not a cursor file");
		}
		const std::size_t count = ReadU16(aData, 4);
		if (count == 0)
		{
			return Failure("the file holds no image");
		}
		if (DirectoryHeaderSize + count * DirectoryEntrySize > aData.size())
		{
			return Failure("the image directory runs past the end of the file");
		}

		const std::size_t entry = DirectoryHeaderSize + ChooseEntry(aData, count) * DirectoryEntrySize;
		const int hotSpotX = ReadU16(aData, entry + 4);
		const int hotSpotY = ReadU16(aData, entry + 6);
		const std::size_t imageSize = ReadU32(aData, entry + 8);
		const std::size_t imageOffset = ReadU32(aData, entry + 12);
		// The offset is checked first so that the subtraction cannot wrap, and no sum of two file
		// values is needed.
		if (imageOffset > aData.size() || imageSize > aData.size() - imageOffset)
		{
			return Failure("the image data lies outside the file");
		}
		const auto image = aData.subspan(imageOffset, imageSize);
		constexpr std::array<std::uint8_t, 4> pngSignature{ 0x89, 'P', 'N', 'G' };
		// Without this test, PNG data would fail later with a misleading message about the header
		// size.
		if (image.size() >= pngSignature.size() && std::equal(pngSignature.begin(), pngSignature.end(), image.begin()))
		{
			return Failure("PNG-compressed cursor images are not supported");
		}

		std::string error;
		const std::optional<Bitmap> bitmap = ReadBitmapLayout(image, error);
		if (!bitmap)
		{
			return Failure(error);
		}
		// Compared with the size in the bitmap header, which is the one decoded, not with the
		// directory's width and height.
		if (hotSpotX >= bitmap->width || hotSpotY >= bitmap->height)
		{
			return Failure("the hot spot lies outside the image");
		}
		CursorImage result;
		result.hotSpotX = hotSpotX;
		result.hotSpotY = hotSpotY;
		if (!DecodePixels(image, *bitmap, result, error))
		{
			return Failure(error);
		}
		return CursorFileResult{ std::move(result), {} };
	}
}
