#pragma once

#include "CommonUtilities/Math/Vector3.h"

#include <initializer_list>

namespace CommonUtilities
{
	// RGBA with components nominally in 0..1; nothing clamps them, so colours can be scaled and
	// blended freely. Default is opaque white.
	class Color
	{
	public:
		float r = 1.0f;
		float g = 1.0f;
		float b = 1.0f;
		float a = 1.0f;

		constexpr Color() = default;
		constexpr Color(const float& aR, const float& aG, const float& aB, const float& anA = 1.0f)
			: r(aR), g(aG), b(aB), a(anA)
		{
		}
		constexpr Color(const Vector3<float>& anRgb) : r(anRgb.x), g(anRgb.y), b(anRgb.z) {}
		// Components on a 0..255 scale.
		constexpr Color(const int& aR, const int& aG, const int& aB, const int& anA)
			: r(static_cast<float>(aR / 255.0)),
			  g(static_cast<float>(aG / 255.0)),
			  b(static_cast<float>(aB / 255.0)),
			  a(static_cast<float>(anA / 255.0))
		{
		}
		// Takes the first four values; components the list does not reach stay 1, so {r, g, b}
		// is opaque.
		constexpr Color(std::initializer_list<float> aComponents)
		{
			float* const components[] = { &r, &g, &b, &a };
			int index = 0;
			for (const float component : aComponents)
			{
				if (index == 4)
				{
					break;
				}
				*components[index++] = component;
			}
		}

		constexpr Vector3<float> ToVector3() const { return Vector3<float>(r, g, b); }
	};

	constexpr Color operator+(const Color& aLeft, const Color& aRight)
	{
		return Color(aLeft.r + aRight.r, aLeft.g + aRight.g, aLeft.b + aRight.b, aLeft.a + aRight.a);
	}

	constexpr Color operator-(const Color& aLeft, const Color& aRight)
	{
		return Color(aLeft.r - aRight.r, aLeft.g - aRight.g, aLeft.b - aRight.b, aLeft.a - aRight.a);
	}

	constexpr Color operator*(const Color& aLeft, const Color& aRight)
	{
		return Color(aLeft.r * aRight.r, aLeft.g * aRight.g, aLeft.b * aRight.b, aLeft.a * aRight.a);
	}

	constexpr Color operator*(const Color& aColor, const float& aScale)
	{
		return Color(aColor.r * aScale, aColor.g * aScale, aColor.b * aScale, aColor.a * aScale);
	}
}
