#pragma once

#include "CommonUtilities/Math/Vector3.h"

namespace CommonUtilities
{
	// An axis-aligned box given by its least and greatest corners.
	class AABB3D
	{
	public:
		AABB3D() = default;
		AABB3D(const Vector3<float>& aMin, const Vector3<float>& aMax);

		// Points on the surface are inside.
		bool IsInside(const Vector3<float>& aPoint) const;
		// The point clamped into the box on each axis.
		Vector3<float> GetClosestPoint(const Vector3<float>& aPoint) const;

		Vector3<float> myMin;
		Vector3<float> myMax;
	};
}
