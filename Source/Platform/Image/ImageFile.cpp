/*
 * Loads a whole file into memory, runs a format reader over it and puts the path in front of any
 * error.
 */
#include "Platform/Image/ImageFile.h"

#include <filesystem>
#include <fstream>
#include <vector>

namespace Platform
{
	ImageResult ReadImageFile(const std::string& aPath, const ImageBytesReader& aReader)
	{
		std::error_code error;
		// The error_code overload reports a missing file through error instead of throwing.
		const std::uintmax_t size = std::filesystem::file_size(aPath, error);
		if (error)
		{
			return ImageFailure(aPath + ": cannot read the file (" + error.message() + ")");
		}
		std::vector<std::uint8_t> bytes(static_cast<std::size_t>(size));
		std::ifstream file(aPath, std::ios::binary);
		file.read(reinterpret_cast<char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
		// Also catches a file that could not be opened or has shrunk since it was measured.
		if (!file || static_cast<std::uintmax_t>(file.gcount()) != size)
		{
			return ImageFailure(aPath + ": cannot read the file");
		}

		// The reader sees a span over a local buffer, so its result must own its pixels.
		ImageResult result = aReader(bytes);
		if (!result.image)
		{
			result.error = aPath + ": " + result.error;
		}
		return result;
	}
}
