#pragma once

#include "CommonUtilities/Math/Color.h"
#include "Engine/brin/math/Transform.h"

namespace Vesk
{
	// What every light has: a colour in sRGB, an intensity and a placement.
	class Light
	{
	public:
		Light() = default;
		Light(const Transform& aTransform, const CommonUtilities::Color& aColor, float anIntensity)
			: myColor(aColor)
			, myIntensity(anIntensity)
			, myTransform(aTransform)
		{
		}
		virtual ~Light() = default;
		Light(const Light&) = default;
		Light& operator=(const Light&) = default;

		CommonUtilities::Color myColor{ 0.0f, 0.0f, 0.0f, 0.0f };
		float myIntensity = 0.0f;
		Transform myTransform;
	};
}
