#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"

#include <array>
#include <vector>

// The line segments of the debugger's shapes. Angles are in radians.
class DebugShapes
{
public:
	struct Segment2D
	{
		CommonUtilities::Vector2f from;
		CommonUtilities::Vector2f to;
	};

	struct Segment3D
	{
		CommonUtilities::Vector3f from;
		CommonUtilities::Vector3f to;
	};

	// Ordered by the signs of their offsets (x, y, z): (-,-,-), (+,-,-), (-,-,+), (+,-,+), (-,+,-),
	// (+,+,-), (-,+,+), (+,+,+).
	using BoxCorners = std::array<CommonUtilities::Vector3f, 8>;

	static BoxCorners GetAABBCorners(const CommonUtilities::Vector3f& aMin, const CommonUtilities::Vector3f& aMax);
	// A point is turned about z first, then x, then y, and then moved to the centre.
	static BoxCorners GetBoxCorners(const CommonUtilities::Vector3f& aCenter, const CommonUtilities::Vector3f& aSize,
		const CommonUtilities::Vector3f& aRotation);
	// The edges along each axis whose size is not zero, so a flat box has no edges of zero length;
	// with diagonals, the two diagonals of each face spanned by such an axis.
	static std::vector<Segment3D> GetCubeEdges(const BoxCorners& someCorners, const CommonUtilities::Vector3f& aSize,
		const bool aDiagonals);

	// A polygon of aResolution sides through angle 0, starting with the side that ends there.
	static std::vector<Segment2D> GetCircle(const CommonUtilities::Vector2f& aCenter, const float aRadius, const int aResolution);
	// For each side, the sides of the circles in the xy, xz and yz planes, in that order.
	static std::vector<Segment3D> GetSphere(const CommonUtilities::Vector3f& aCenter, const float aRadius, const int aResolution);

	// The pivot is where aPosition lies in the rectangle: (0.5, 0.5) its centre, (0, 0) its corner
	// of least x and y; the rectangle turns about that point.
	static std::vector<Segment2D> GetRect(const CommonUtilities::Vector2f& aPosition, const CommonUtilities::Vector2f& aSize,
		const float aRotation, const CommonUtilities::Vector2f& aPivot, const bool aDiagonals);
	static std::vector<Segment2D> GetRectMinMax(const CommonUtilities::Vector2f& aMin, const CommonUtilities::Vector2f& aMax,
		const bool aDiagonals);
};
