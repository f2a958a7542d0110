/*
 * Judges rendered pictures, either at single pixels or against a PNG stored with the test data.
 * Pixels are handled as tightly packed rows of four bytes, so the pixel loops, the PNG reader and
 * the writer share one layout. MatchesReference first rejects an empty picture, then either stores
 * it as the new reference or loads the old one and counts the pixels that differ. Only a failed
 * comparison leaves pictures behind in the failure folder.
 */
#include "ReferencePicture.h"

#include <stb_image.h>
#include <stb_image_write.h>

#include <cstdlib>
#include <memory>

namespace
{
	// The limit is inclusive: a channel that is off by 3 still passes, one that is off by 4 makes
	// its pixel count as differing.
	constexpr int ourTolerance = 3;
	// For a 128 by 128 picture this gives 16.384 of 16384 pixels, so 16 may differ and 17 fail.
	constexpr double ourAllowedFraction = 0.001;

	std::filesystem::path ReferencePath(const std::string& aName)
	{
		return std::filesystem::path(TARNWICK_TEST_DATA) / "References" / (aName + ".png");
	}

	Platform::Pixels ReadPng(const std::filesystem::path& aPath)
	{
		int width = 0;
		int height = 0;
		int channels = 0;
		// The last argument asks for four channels whatever the file holds, which is what makes
		// the size computed below right for RGB or grey files too.
		const std::unique_ptr<stbi_uc, void (*)(void*)> pixels(stbi_load(aPath.string().c_str(), &width, &height, &channels, 4),
			&stbi_image_free);
		if (!pixels)
		{
			// An unreadable file becomes a picture of size 0 by 0, which the size check in
			// MatchesReference then catches.
			return {};
		}
		Platform::Pixels picture{ static_cast<UINT>(width), static_cast<UINT>(height), {} };
		picture.rgba.assign(pixels.get(), pixels.get() + static_cast<std::size_t>(width) * height * 4);
		return picture;
	}

	int LargestChannelDifference(const std::uint8_t* aLeft, const std::uint8_t* aRight)
	{
		int largest = 0;
		for (int channel = 0; channel < 4; ++channel)
		{
			largest = std::max(largest, std::abs(int{ aLeft[channel] } - int{ aRight[channel] }));
		}
		return largest;
	}
}

bool WritePng(const std::filesystem::path& aPath, const Platform::Pixels& aPixels)
{
	std::filesystem::create_directories(aPath.parent_path());
	return stbi_write_png(aPath.string().c_str(), static_cast<int>(aPixels.width), static_cast<int>(aPixels.height), 4,
			   aPixels.rgba.data(), static_cast<int>(aPixels.width * 4)) != 0;
}

// Does no range check; PixelNear makes one before calling it. In a picture 128 wide, pixel (2, 1)
// starts at byte (1 * 128 + 2) * 4 = 520.
Rgba PixelAt(const Platform::Pixels& aPixels, std::uint32_t anX, std::uint32_t aY)
{
	const std::size_t offset = (static_cast<std::size_t>(aY) * aPixels.width + anX) * 4;
	return { aPixels.rgba[offset], aPixels.rgba[offset + 1], aPixels.rgba[offset + 2], aPixels.rgba[offset + 3] };
}

testing::AssertionResult PixelNear(const Platform::Pixels& aPixels, std::uint32_t anX, std::uint32_t aY, const Rgba& aColor,
	int aTolerance)
{
	if (anX >= aPixels.width || aY >= aPixels.height)
	{
		return testing::AssertionFailure() << "pixel (" << anX << ", " << aY << ") is outside the picture";
	}
	const Rgba pixel = PixelAt(aPixels, anX, aY);
	if (LargestChannelDifference(pixel.data(), aColor.data()) <= aTolerance)
	{
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << "pixel (" << anX << ", " << aY << ") is (" << int{ pixel[0] } << ", " << int{ pixel[1] }
									   << ", " << int{ pixel[2] } << ", " << int{ pixel[3] } << "), expected (" << int{ aColor[0] }
									   << ", " << int{ aColor[1] } << ", " << int{ aColor[2] } << ", " << int{ aColor[3] } << ")";
}

testing::AssertionResult MatchesReference(const Platform::Pixels& aPixels, const std::string& aName,
	const std::filesystem::path& aFailureFolder)
{
	// Must come before the update branch, or a failed read-back could replace a good reference.
	if (aPixels.rgba.empty())
	{
		return testing::AssertionFailure() << "nothing was read back";
	}
	// Only the presence of the variable counts, not its value, and no comparison is made in this
	// mode.
	if (std::getenv("TARNWICK_UPDATE_REFERENCES") != nullptr)
	{
		return WritePng(ReferencePath(aName), aPixels) ? testing::AssertionSuccess()
													   : testing::AssertionFailure() << "cannot write the reference " << aName;
	}

	const Platform::Pixels reference = ReadPng(ReferencePath(aName));
	// Equal sizes are also what keeps the offsets into the reference within range in the loop
	// below.
	if (reference.width != aPixels.width || reference.height != aPixels.height)
	{
		WritePng(aFailureFolder / (aName + ".png"), aPixels);
		return testing::AssertionFailure() << "the reference " << ReferencePath(aName) << " is missing or of another size";
	}

	Platform::Pixels difference{ aPixels.width, aPixels.height, std::vector<std::uint8_t>(aPixels.rgba.size()) };
	std::size_t differing = 0;
	int largest = 0;
	for (std::size_t offset = 0; offset < aPixels.rgba.size(); offset += 4)
	{
		const int channelDifference = LargestChannelDifference(&aPixels.rgba[offset], &reference.rgba[offset]);
		largest = std::max(largest, channelDifference);
		const bool differs = channelDifference > ourTolerance;
		differing += differs ? 1 : 0;
		// Differing pixels show red over a dimmed copy of the reference.
		difference.rgba[offset] = differs ? 255 : static_cast<std::uint8_t>(reference.rgba[offset] / 4);
		difference.rgba[offset + 1] = differs ? 0 : static_cast<std::uint8_t>(reference.rgba[offset + 1] / 4);
		difference.rgba[offset + 2] = differs ? 0 : static_cast<std::uint8_t>(reference.rgba[offset + 2] / 4);
		difference.rgba[offset + 3] = 255;
	}
	const std::size_t pixelCount = aPixels.rgba.size() / 4;
	if (static_cast<double>(differing) <= ourAllowedFraction * static_cast<double>(pixelCount))
	{
		return testing::AssertionSuccess();
	}
	WritePng(aFailureFolder / (aName + ".png"), aPixels);
	WritePng(aFailureFolder / (aName + ".difference.png"), difference);
	return testing::AssertionFailure() << differing << " of " << pixelCount << " pixels differ from the reference " << aName
									   << " (largest channel difference " << largest << "); the picture and the difference are in "
									   << aFailureFolder;
}
