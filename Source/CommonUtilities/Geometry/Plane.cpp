#include "CommonUtilities/Geometry/Plane.h"

#include "CommonUtilities/Other/Assert.h"

namespace CommonUtilities
{
	Plane::Plane(const Vector3<float>& aPoint, const Vector3<float>& aNormal)
		: myPoint(aPoint), myNormal(aNormal)
	{
		CU_ASSERT(myNormal.Length() != 0);
		myNormal.Normalize();
	}
}
