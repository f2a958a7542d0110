#pragma once

#include "GraphicsTestFixture.h"

#include <array>

// Clear colours, and the pixels the tests expect to read back.
inline constexpr std::array<float, 4> ourRed{1.0f, 0.0f, 0.0f, 1.0f};
inline constexpr std::array<float, 4> ourGreen{0.0f, 1.0f, 0.0f, 1.0f};
inline constexpr std::array<float, 4> ourBlue{0.0f, 0.0f, 1.0f, 1.0f};
inline constexpr Rgba ourRedPixel{255, 0, 0, 255};
inline constexpr Rgba ourGreenPixel{0, 255, 0, 255};
inline constexpr Rgba ourBluePixel{0, 0, 255, 255};
inline constexpr Rgba ourBlackPixel{0, 0, 0, 255};
inline constexpr Rgba ourNothing{0, 0, 0, 0};
