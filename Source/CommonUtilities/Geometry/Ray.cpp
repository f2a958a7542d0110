#include "CommonUtilities/Geometry/Ray.h"

#include "Platform/System/Assert.h"

namespace CommonUtilities
{
	Ray::Ray(const Vector3<float>& anOrigin, const Vector3<float>& aDirection)
		: myOrigin(anOrigin), myDirection(aDirection)
	{
		CU_ASSERT(aDirection.x != 0 || aDirection.y != 0 || aDirection.z != 0);
		myDirection.Normalize();
	}
}
