#pragma once

#include "ReferencePicture.h"

// Pixels as the drawing tests expect to read them back.
inline constexpr Rgba Red{ 255, 0, 0, 255 };
inline constexpr Rgba Green{ 0, 255, 0, 255 };
inline constexpr Rgba Blue{ 0, 0, 255, 255 };
inline constexpr Rgba White{ 255, 255, 255, 255 };
inline constexpr Rgba Black{ 0, 0, 0, 255 };
inline constexpr Rgba Magenta{ 255, 0, 255, 255 };
inline constexpr Rgba Grey{ 128, 128, 128, 255 };
