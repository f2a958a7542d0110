/*
 * Converts sRGB colours to linear light, one channel at a time.
 */
#include "Engine/brin/graphics/ColorSpace.h"

#include <cmath>

namespace Vesk
{
	namespace
	{
		float ChannelToLinear(float aChannel)
		{
			// Dark channels take the straight segment; 0.5 takes the power curve and becomes about
			// 0.214.
			return aChannel >= 0.04045f ? std::pow((aChannel + 0.055f) / 1.055f, 2.4f) : aChannel / 12.92f;
		}
	}

	CommonUtilities::Color SrgbToLinear(const CommonUtilities::Color& aColor)
	{
		return CommonUtilities::Color(ChannelToLinear(aColor.r), ChannelToLinear(aColor.g), ChannelToLinear(aColor.b), aColor.a);
	}
}
