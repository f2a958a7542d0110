/*
 * Plain sphere data; the default radius of 0 makes it a point.
 */
#pragma once

#include "CommonUtilities/Math/Vector3.h"

namespace CommonUtilities
{
	struct Sphere
	{
		Vector3<float> myCenter;
		float myRadius = 0.0f;
	};
}
