#pragma once

#include "Platform/Graphics/ReadBack.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <filesystem>
#include <string>

using Rgba = std::array<std::uint8_t, 4>;

// Writes the picture as a PNG file, creating its folder; false when it could not be written.
bool WritePng(const std::filesystem::path& aPath, const Platform::Pixels& aPixels);

Rgba PixelAt(const Platform::Pixels& aPixels, std::uint32_t anX, std::uint32_t aY);

// Every channel of the pixel within aTolerance of the colour.
testing::AssertionResult PixelNear(const Platform::Pixels& aPixels, std::uint32_t anX, std::uint32_t aY, const Rgba& aColor,
	int aTolerance = 3);

// Compares the picture with the reference "Tests/References/<name>.png": every channel
// within 3/255 on all but 0.1 % of the pixels. A failing comparison writes "<name>.png" and
// "<name>.difference.png" into aFailureFolder. With TARNWICK_UPDATE_REFERENCES set in the
// environment the picture becomes the reference instead.
testing::AssertionResult MatchesReference(const Platform::Pixels& aPixels, const std::string& aName,
	const std::filesystem::path& aFailureFolder);
