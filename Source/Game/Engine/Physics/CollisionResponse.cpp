/*
 * Computes the shortest-style push that separates two overlapping shapes, or nothing when they are
 * apart, merely touching or give no usable direction. BoxBox and SphereSphere return the movement
 * for the first shape, BoxSphere the movement for the sphere. Both box tests measure six depths,
 * one per axis direction, and choose the smallest through FindSmallest.
 */
#include "Game/Engine/Physics/CollisionResponse.h"

#include <algorithm>
#include <array>
#include <cfloat>
#include <cmath>

using CommonUtilities::AABB3D;
using CommonUtilities::Sphere;
using CommonUtilities::Vector3f;

namespace
{
	struct Smallest
	{
		int index = -1;
		float depth = FLT_MAX;
	};

	// Candidates come in pairs per axis, x, y, z; an earlier one wins a tie.
	Smallest FindSmallest(const std::array<float, 6>& someDepths, const bool aSkipTouchingAxes)
	{
		Smallest smallest;
		for (int index = 0; index < 6; ++index)
		{
			const int pairStart = index - index % 2;
			// Both depths are zero when two boxes are flat in the same plane; counted, that axis
			// would win with 0 and hide the overlap on the others.
			if (aSkipTouchingAxes && someDepths[pairStart] == 0.0f && someDepths[pairStart + 1] == 0.0f)
			{
				continue;
			}
			if (someDepths[index] < smallest.depth)
			{
				smallest = { index, someDepths[index] };
			}
		}
		return smallest;
	}

	// Even candidates point along +axis, odd ones along -axis.
	Vector3f AlongCandidateAxis(const int anIndex, const float aLength)
	{
		Vector3f vector;
		const float signedLength = anIndex % 2 == 0 ? aLength : -aLength;
		(anIndex / 2 == 0 ? vector.x : (anIndex / 2 == 1 ? vector.y : vector.z)) = signedLength;
		return vector;
	}
}

std::optional<Vector3f> CollisionResponse::BoxBox(const AABB3D& aFirst, const AABB3D& aSecond)
{
	const Vector3f& pMin = aFirst.myMin;
	const Vector3f& pMax = aFirst.myMax;
	const Vector3f& qMin = aSecond.myMin;
	const Vector3f& qMax = aSecond.myMax;
	if (pMin.x > qMax.x || qMin.x > pMax.x || pMin.y > qMax.y || qMin.y > pMax.y || pMin.z > qMax.z || qMin.z > pMax.z)
	{
		return std::nullopt;
	}
	// With x ranges 0 to 2 and 1.5 to 4, the depths are 4 and 0.5; if 0.5 is the smallest, the
	// first box moves by -0.5 in x.
	const std::array<float, 6> depths = { std::abs(pMin.x - qMax.x), std::abs(pMax.x - qMin.x), std::abs(pMin.y - qMax.y),
		std::abs(pMax.y - qMin.y), std::abs(pMin.z - qMax.z), std::abs(pMax.z - qMin.z) };
	const Smallest smallest = FindSmallest(depths, true);
	if (smallest.index < 0 || smallest.depth == 0.0f)
	{
		return std::nullopt;
	}
	return AlongCandidateAxis(smallest.index, smallest.depth);
}

std::optional<Vector3f> CollisionResponse::BoxSphere(const AABB3D& aBox, const Sphere& aSphere)
{
	const Vector3f& c = aSphere.myCenter;
	const float r = aSphere.myRadius;
	const Vector3f closest = aBox.GetClosestPoint(c);
	if ((c - closest).LengthSqr() >= r * r)
	{
		return std::nullopt;
	}
	const std::array<float, 6> depths = { std::abs(aBox.myMin.x - (c.x + r)), std::abs(aBox.myMax.x - (c.x - r)),
		std::abs(aBox.myMin.y - (c.y + r)), std::abs(aBox.myMax.y - (c.y - r)), std::abs(aBox.myMin.z - (c.z + r)),
		std::abs(aBox.myMax.z - (c.z - r)) };
	const Smallest smallest = FindSmallest(depths, false);
	if (smallest.depth == 0.0f)
	{
		return std::nullopt;
	}
	const Vector3f extent = aBox.myMax - aBox.myMin;
	// The anchor lies half the thinnest side from the closest point, and the sphere is pushed away
	// from it. For a box from 0 to 2 on all axes and a sphere of radius 1 at (-0.5, 1, 1), the
	// anchor is (1, 1, 1), the length 1.5 and the result (-0.5, 0, 0).
	const float halfSmallestExtent = std::min({ extent.x, extent.y, extent.z }) * 0.5f;
	const Vector3f anchor = closest + AlongCandidateAxis(smallest.index, halfSmallestExtent);
	const Vector3f away = c - anchor;
	const float length = away.Length();
	if (length == 0.0f)
	{
		return std::nullopt;
	}
	return away * (((anchor - closest).Length() + r - length) / length);
}

std::optional<Vector3f> CollisionResponse::SphereSphere(const Sphere& aFirst, const Sphere& aSecond)
{
	const Vector3f away = aFirst.myCenter - aSecond.myCenter;
	const float reach = aFirst.myRadius + aSecond.myRadius;
	const float length = away.Length();
	// Concentric spheres have no direction to part in, and the division below needs a length above
	// zero.
	if (!(reach * reach > away.LengthSqr()) || length == 0.0f)
	{
		return std::nullopt;
	}
	return away * ((reach - length) / length);
}
