#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <vector>

namespace Platform
{
	struct CursorImage
	{
		int width = 0;
		int height = 0;
		int hotSpotX = 0;
		int hotSpotY = 0;
		std::vector<std::uint8_t> pixels; // RGBA, 8 bits each, rows from the top
	};

	struct CursorFileResult
	{
		std::optional<CursorImage> image;
		std::string error; // why there is no image
	};

	// Reads a Windows ".cur" file (an icon container whose entries carry a hot spot): the entry
	// nearest 32 pixels wide, stored as an uncompressed bitmap of 1, 4, 8, 24 or 32 bits per pixel.
	// Every size, count and offset is checked against the data, so a damaged file gives an error.
	CursorFileResult ReadCursorFile(std::span<const std::uint8_t> aData);
}
