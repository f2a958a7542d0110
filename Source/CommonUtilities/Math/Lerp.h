#pragma once

#include <algorithm>

namespace CommonUtilities
{
	// Linear interpolation for float, Vector2, Vector3 and Color; t is not clamped, so values
	// outside 0..1 extrapolate.
	template<typename T>
	T Lerp(const T& aStart, const T& anEnd, const float& aT)
	{
		return aStart + (anEnd - aStart) * aT;
	}

	// Eases 0..1 in and out (3t² − 2t³); t is clamped to 0..1 first.
	inline float SmoothStep(const float& aT)
	{
		const float t = std::clamp(aT, 0.0f, 1.0f);
		return t * t * (3.0f - 2.0f * t);
	}
}
