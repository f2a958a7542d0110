#pragma once

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace Vesk
{
	// A decoded Truevision Targa picture: R, G, B, A bytes, top row first.
	struct TargaImage
	{
		uint16_t myWidth = 0;
		uint16_t myHeight = 0;
		uint8_t myBitsPerPixel = 32;
		std::vector<uint8_t> myPixels;
	};

	// Nothing, with the reason in anError, for a file that is not an uncompressed 32-bit Targa
	// image whose header the file bears out.
	std::unique_ptr<TargaImage> LoadTargaImage(const std::wstring& aPath, std::string* anError = nullptr);
}
