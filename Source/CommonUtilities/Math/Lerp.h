#pragma once

namespace CommonUtilities
{
	// Linear interpolation for float, Vector2, Vector3 and Color; t is not clamped, so values
	// outside 0..1 extrapolate.
	template<typename T>
	T Lerp(const T& aStart, const T& anEnd, const float& aT)
	{
		return aStart + (anEnd - aStart) * aT;
	}
}
