/*
 * Answers overlap and ray queries on spheres, boxes and planes. The overlap tests compare squared
 * lengths, so they need no square root. The box ray test runs the plane ray test on up to three
 * faces and keeps the first hit that lies within the box.
 */
#include "CommonUtilities/Geometry/Intersection.h"

#include <cmath>

namespace CommonUtilities
{
	namespace
	{
		float& Axis(Vector3<float>& aVector, const int anAxis)
		{
			return anAxis == 0 ? aVector.x : (anAxis == 1 ? aVector.y : aVector.z);
		}

		float Axis(const Vector3<float>& aVector, const int anAxis)
		{
			return anAxis == 0 ? aVector.x : (anAxis == 1 ? aVector.y : aVector.z);
		}
	}

	bool IntersectionSphereAABB(const Sphere& aSphere, const AABB3D& aBox)
	{
		// The closest point is the centre itself when the centre is inside the box, so the
		// distance is 0 and the test passes.
		return aSphere.myRadius * aSphere.myRadius >= (aSphere.myCenter - aBox.GetClosestPoint(aSphere.myCenter)).LengthSqr();
	}

	bool IntersectionSphereSphere(const Sphere& aFirst, const Sphere& aSecond)
	{
		const float reach = aFirst.myRadius + aSecond.myRadius;
		return reach * reach >= (aFirst.myCenter - aSecond.myCenter).LengthSqr();
	}

	bool IntersectionPlaneRay(const Plane& aPlane, const Ray& aRay, Vector3<float>& anOutPoint, float& anOutDistance)
	{
		const Vector3<float>& origin = aRay.GetOrigin();
		const Vector3<float>& normal = aPlane.GetNormal();
		// Checked before the division, so a ray lying in the plane counts as a hit instead of as
		// parallel.
		if ((origin - aPlane.GetPoint()).Dot(normal) == 0.0f)
		{
			anOutPoint = origin;
			anOutDistance = 0.0f;
			return true;
		}
		const float facing = aRay.GetDirection().Dot(normal);
		if (facing == 0.0f)
		{
			return false;
		}
		const float distance = (normal.Dot(aPlane.GetPoint()) - normal.Dot(origin)) / facing;
		// Negative means the plane is behind the ray; the negated comparison also refuses NaN.
		if (!(distance >= 0.0f))
		{
			return false;
		}
		anOutPoint = origin + aRay.GetDirection() * distance;
		anOutDistance = distance;
		return true;
	}

	bool IntersectionAABBRay(const AABB3D& aBox, const Ray& aRay, Vector3<float>& anOutPoint, float& anOutDistance)
	{
		if (aBox.IsInside(aRay.GetOrigin()))
		{
			anOutPoint = aRay.GetOrigin();
			anOutDistance = 0.0f;
			return true;
		}
		for (int axis = 0; axis < 3; ++axis)
		{
			const float direction = Axis(aRay.GetDirection(), axis);
			if (direction == 0.0f)
			{
				continue;
			}
			Vector3<float> normal;
			Axis(normal, axis) = direction > 0.0f ? -1.0f : 1.0f;
			// A ray moving up an axis can only enter through the low face. For a box from 0 to 1,
			// a ray from (-1, 0.5, 0.5) along +x meets x = 0 at distance 1.
			const Plane face(direction > 0.0f ? aBox.myMin : aBox.myMax, normal);
			// Kept local so that a face hit outside the box leaves the caller's values alone.
			Vector3<float> point;
			float distance = 0.0f;
			if (!IntersectionPlaneRay(face, aRay, point, distance))
			{
				continue;
			}
			// On the face's own axis the point lies on the face by construction; rounding must not
			// put it outside.
			Axis(point, axis) = Axis(face.GetPoint(), axis);
			if (aBox.IsInside(point))
			{
				anOutPoint = point;
				anOutDistance = distance;
				return true;
			}
		}
		return false;
	}

	bool IntersectRaySphere(const Ray& aRay, const Sphere& aSphere, Vector3<float>& anOutPoint, float& anOutDistance)
	{
		const Vector3<float>& origin = aRay.GetOrigin();
		const Vector3<float>& direction = aRay.GetDirection();
		const float along = (aSphere.myCenter - origin).Dot(direction);
		if (along < 0.0f)
		{
			return false;
		}
		const float radiusSqr = aSphere.myRadius * aSphere.myRadius;
		const float missSqr = (aSphere.myCenter - (origin + direction * along)).LengthSqr();
		// missSqr is the squared distance from the centre to the ray's line. Passing this test
		// keeps the square root below from getting a negative number.
		if (!(radiusSqr >= missSqr))
		{
			return false;
		}
		// Steps back from the point nearest the centre to the entry point: centre 5 ahead, radius
		// 2 and no sideways miss give 5 - 2 = 3.
		anOutDistance = along - std::sqrt(radiusSqr - missSqr);
		anOutPoint = origin + direction * anOutDistance;
		return true;
	}
}
