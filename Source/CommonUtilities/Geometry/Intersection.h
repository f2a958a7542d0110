#pragma once

#include "CommonUtilities/Geometry/AABB3D.h"
#include "CommonUtilities/Geometry/Plane.h"
#include "CommonUtilities/Geometry/Ray.h"
#include "CommonUtilities/Geometry/Sphere.h"
#include "CommonUtilities/Math/Vector3.h"

namespace CommonUtilities
{
	// Shapes that only touch overlap.
	bool IntersectionAABBAABB(const AABB3D& aFirst, const AABB3D& aSecond);
	bool IntersectionSphereAABB(const Sphere& aSphere, const AABB3D& aBox);
	bool IntersectionSphereSphere(const Sphere& aFirst, const Sphere& aSecond);

	// The ray tests give the hit point and its distance along the ray's direction. On a miss they
	// return false and leave both out values as they were.

	// A ray starting on the plane hits it at its origin.
	bool IntersectionPlaneRay(const Plane& aPlane, const Ray& aRay, Vector3<float>& anOutPoint, float& anOutDistance);
	// A ray starting inside the box hits it at its origin; otherwise it hits the first face turned
	// towards it, tried along x, then y, then z.
	bool IntersectionAABBRay(const AABB3D& aBox, const Ray& aRay, Vector3<float>& anOutPoint, float& anOutDistance);
	// Misses when the centre lies behind the origin. A ray starting inside with the centre ahead hits
	// where it entered, behind the origin, at a negative distance.
	bool IntersectRaySphere(const Ray& aRay, const Sphere& aSphere, Vector3<float>& anOutPoint, float& anOutDistance);
}
