/*
 * Checks a matrix element by element, answering false at the first NaN or infinity.
 */
#pragma once

#include "Engine/brin/math/Matrix4x4.h"

#include <cmath>

inline bool IsFinite(const Vesk::Matrix4x4& aMatrix)
{
	for (int index = 0; index < Vesk::Matrix4x4::myLength; ++index)
	{
		if (!std::isfinite(aMatrix[index]))
		{
			return false;
		}
	}
	return true;
}
