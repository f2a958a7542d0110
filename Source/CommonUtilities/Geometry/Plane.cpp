/*
 * Builds a plane from a point and a normal, asserting before it normalises.
 */
#include "CommonUtilities/Geometry/Plane.h"

#include "Platform/System/Assert.h"

namespace CommonUtilities
{
	Plane::Plane(const Vector3<float>& aPoint, const Vector3<float>& aNormal)
		: myPoint(aPoint), myNormal(aNormal)
	{
		CU_ASSERT(myNormal.Length() != 0);
		myNormal.Normalize();
	}
}
