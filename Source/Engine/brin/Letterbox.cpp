/*
 * Tries the full client width first, falls back to the full height, and splits the leftover space
 * evenly.
 */
#include "Engine/brin/Letterbox.h"

namespace Vesk
{
	PictureRect ComputeLetterbox(const PixelSize& aClientSize, const PixelSize& aTargetSize)
	{
		const float clientWidth = static_cast<float>(aClientSize.width);
		const float clientHeight = static_cast<float>(aClientSize.height);
		if (aTargetSize.width == 0 || aTargetSize.height == 0)
		{
			return PictureRect{ 0.0f, 0.0f, clientWidth, clientHeight };
		}
		const float aspect = static_cast<float>(aTargetSize.width) / static_cast<float>(aTargetSize.height);
		float width = clientWidth;
		float height = clientWidth / aspect;
		// A 1000 by 500 client with a 1280 by 720 target would need height 562.5, so height
		// becomes 500 and width about 889.
		if (height > clientHeight)
		{
			height = clientHeight;
			width = aspect * clientHeight;
		}
		return PictureRect{ clientWidth * 0.5f - width * 0.5f, clientHeight * 0.5f - height * 0.5f, width, height };
	}
}
