#pragma once

#include "Platform/Graphics/ReadBack.h"

#include <algorithm>
#include <cstddef>

// The brightest channel of the picture's pixels. The left quarter, where the heads-up display stands,
// is left out: its amount is text, which the engine draws after every sprite, the fade's included.
inline int Brightest(const Platform::Pixels& aPicture)
{
	int brightest = 0;
	for (std::size_t pixel = 0; pixel + 3 < aPicture.rgba.size(); pixel += 4)
	{
		if (pixel / 4 % aPicture.width < aPicture.width / 4)
		{
			continue;
		}
		brightest = std::max({ brightest, static_cast<int>(aPicture.rgba[pixel]), static_cast<int>(aPicture.rgba[pixel + 1]),
			static_cast<int>(aPicture.rgba[pixel + 2]) });
	}
	return brightest;
}
