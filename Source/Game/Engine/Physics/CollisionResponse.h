#pragma once

#include "CommonUtilities/Geometry/AABB3D.h"
#include "CommonUtilities/Geometry/Sphere.h"
#include "CommonUtilities/Math/Vector3.h"

#include <optional>

// How far the first shape must move to leave the second, before the response shares the move out.
// Empty when the shapes do not overlap or no direction separates them.
class CollisionResponse
{
public:
	// Along the axis of least penetration; on a tie x before y before z, and min faces first.
	static std::optional<CommonUtilities::Vector3f> BoxBox(const CommonUtilities::AABB3D& aFirst,
		const CommonUtilities::AABB3D& aSecond);
	// The push for the sphere, away from a point inside the box near the face it came through.
	static std::optional<CommonUtilities::Vector3f> BoxSphere(const CommonUtilities::AABB3D& aBox,
		const CommonUtilities::Sphere& aSphere);
	// The push for the first sphere; coincident centres give none.
	static std::optional<CommonUtilities::Vector3f> SphereSphere(const CommonUtilities::Sphere& aFirst,
		const CommonUtilities::Sphere& aSecond);
};
