/*
 * Tests a point against an axis-aligned box and clamps it into one. Each myMin component must not
 * exceed its myMax component, because std::clamp has undefined behaviour otherwise.
 */
#include "CommonUtilities/Geometry/AABB3D.h"

#include <algorithm>

namespace CommonUtilities
{
	AABB3D::AABB3D(const Vector3<float>& aMin, const Vector3<float>& aMax)
		: myMin(aMin), myMax(aMax)
	{
	}

	bool AABB3D::IsInside(const Vector3<float>& aPoint) const
	{
		return myMin.x <= aPoint.x && aPoint.x <= myMax.x && myMin.y <= aPoint.y && aPoint.y <= myMax.y &&
			myMin.z <= aPoint.z && aPoint.z <= myMax.z;
	}

	Vector3<float> AABB3D::GetClosestPoint(const Vector3<float>& aPoint) const
	{
		// A point already inside comes back unchanged.
		return Vector3<float>(std::clamp(aPoint.x, myMin.x, myMax.x), std::clamp(aPoint.y, myMin.y, myMax.y),
			std::clamp(aPoint.z, myMin.z, myMax.z));
	}
}
