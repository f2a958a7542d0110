#pragma once

#include "CommonUtilities/Geometry/AABB3D.h"
#include "CommonUtilities/Geometry/Plane.h"
#include "CommonUtilities/Geometry/Ray.h"
#include "CommonUtilities/Geometry/Sphere.h"
#include "CommonUtilities/Math/Vector3.h"

#include <algorithm>
#include <cfloat>

namespace CommonUtilities
{
	// Shapes that only touch overlap. Box against box is inline: broad phases call it most.
	inline bool IntersectionAABBAABB(const AABB3D& aFirst, const AABB3D& aSecond)
	{
		return aFirst.myMin.x <= aSecond.myMax.x && aSecond.myMin.x <= aFirst.myMax.x && aFirst.myMin.y <= aSecond.myMax.y &&
			aSecond.myMin.y <= aFirst.myMax.y && aFirst.myMin.z <= aSecond.myMax.z && aSecond.myMin.z <= aFirst.myMax.z;
	}
	bool IntersectionSphereAABB(const Sphere& aSphere, const AABB3D& aBox);
	bool IntersectionSphereSphere(const Sphere& aFirst, const Sphere& aSecond);

	// The ray tests give the hit point and its distance along the ray's direction. On a miss they
	// return false and leave both out values as they were.

	// A ray starting on the plane hits it at its origin.
	bool IntersectionPlaneRay(const Plane& aPlane, const Ray& aRay, Vector3<float>& anOutPoint, float& anOutDistance);
	// Where the ray's whole line runs through the box, as distances from the origin, negative behind
	// it; false when the line passes the box by. Inline: ray casts call it for every collider.
	inline bool IntersectionAABBLine(const AABB3D& aBox, const Ray& aRay, float& anOutEnter, float& anOutExit)
	{
		const Vector3<float>& origin = aRay.GetOrigin();
		const Vector3<float>& direction = aRay.GetDirection();
		const Vector3<float>& inverse = aRay.GetInverseDirection();
		const float origins[3] = { origin.x, origin.y, origin.z };
		const float directions[3] = { direction.x, direction.y, direction.z };
		const float inverses[3] = { inverse.x, inverse.y, inverse.z };
		const float lows[3] = { aBox.myMin.x, aBox.myMin.y, aBox.myMin.z };
		const float highs[3] = { aBox.myMax.x, aBox.myMax.y, aBox.myMax.z };
		float enter = -FLT_MAX;
		float exit = FLT_MAX;
		for (int axis = 0; axis < 3; ++axis)
		{
			if (directions[axis] == 0.0f)
			{
				if (origins[axis] < lows[axis] || origins[axis] > highs[axis])
				{
					return false;
				}
				continue;
			}
			const float toLow = (lows[axis] - origins[axis]) * inverses[axis];
			const float toHigh = (highs[axis] - origins[axis]) * inverses[axis];
			enter = std::max(enter, std::min(toLow, toHigh));
			exit = std::min(exit, std::max(toLow, toHigh));
			if (enter > exit)
			{
				return false;
			}
		}
		anOutEnter = enter;
		anOutExit = exit;
		return true;
	}
	// A ray starting inside the box hits it at its origin; otherwise it hits the first face turned
	// towards it, tried along x, then y, then z.
	bool IntersectionAABBRay(const AABB3D& aBox, const Ray& aRay, Vector3<float>& anOutPoint, float& anOutDistance);
	// Misses when the centre lies behind the origin. A ray starting inside with the centre ahead hits
	// where it entered, behind the origin, at a negative distance.
	bool IntersectRaySphere(const Ray& aRay, const Sphere& aSphere, Vector3<float>& anOutPoint, float& anOutDistance);
}
