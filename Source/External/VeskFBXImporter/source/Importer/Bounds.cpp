/*
 * Converts between the corner form and the centre form of axis-aligned bounds, and merges two
 * bounds by going through their corners.
 */
#include "External/VeskFBXImporter/source/Importer/FBXRecords.h"

#include <algorithm>

namespace FBXImporter
{
	BoxSphereBounds BoxSphereBounds::FromMinMax(const std::array<float, 3>& aMin, const std::array<float, 3>& aMax)
	{
		BoxSphereBounds bounds;
		for (std::size_t axis = 0; axis < 3; ++axis)
		{
			bounds.halfExtents[axis] = (aMax[axis] - aMin[axis]) / 2.0f;
			bounds.center[axis] = (aMax[axis] + aMin[axis]) / 2.0f;
		}
		// Corners (0, 0, 0) and (2, 4, 6) give half extents and centre (1, 2, 3) and radius 3, the
		// largest half extent and not the distance to a corner.
		bounds.radius = *std::max_element(bounds.halfExtents.begin(), bounds.halfExtents.end());
		return bounds;
	}

	BoxSphereBounds BoxSphereBounds::operator+(const BoxSphereBounds& aBounds) const
	{
		std::array<float, 3> min{};
		std::array<float, 3> max{};
		for (std::size_t axis = 0; axis < 3; ++axis)
		{
			// Taking both ends of each box keeps the result right even for negative half extents.
			// On one axis, centre 0 with half extent 1 and centre 5 with half extent 2 span -1 to
			// 7, giving centre 3 and half extent 4.
			min[axis] = std::min({ center[axis] - halfExtents[axis], center[axis] + halfExtents[axis], aBounds.center[axis] - aBounds.halfExtents[axis],
				aBounds.center[axis] + aBounds.halfExtents[axis] });
			max[axis] = std::max({ center[axis] - halfExtents[axis], center[axis] + halfExtents[axis], aBounds.center[axis] - aBounds.halfExtents[axis],
				aBounds.center[axis] + aBounds.halfExtents[axis] });
		}
		return FromMinMax(min, max);
	}

	Box Box::FromCenterAndExtents(const std::array<float, 3>& aCenter, const std::array<float, 3>& aHalfExtents)
	{
		Box box;
		for (std::size_t axis = 0; axis < 3; ++axis)
		{
			box.min[axis] = aCenter[axis] - aHalfExtents[axis];
			box.max[axis] = aCenter[axis] + aHalfExtents[axis];
		}
		box.valid = true;
		return box;
	}
}
