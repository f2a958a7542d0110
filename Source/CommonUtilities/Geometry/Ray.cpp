/*
 * Builds a ray and caches its inverse direction.
 */
#include "CommonUtilities/Geometry/Ray.h"

#include "Platform/System/Assert.h"

namespace CommonUtilities
{
	Ray::Ray(const Vector3<float>& anOrigin, const Vector3<float>& aDirection)
		: myOrigin(anOrigin), myDirection(aDirection)
	{
		CU_ASSERT(aDirection.x != 0 || aDirection.y != 0 || aDirection.z != 0);
		myDirection.Normalize();
		// Taken after normalising, so box distances computed with it are lengths along the unit
		// direction.
		myInverseDirection = Vector3<float>(1.0f / myDirection.x, 1.0f / myDirection.y, 1.0f / myDirection.z);
	}
}
