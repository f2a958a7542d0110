#pragma once

#include "WalkGridMap.h"

#include "CommonUtilities/Math/Vector3.h"

#include <optional>
#include <vector>

// Something standing in the way that the grid does not know of, such as a closed gate or a crate: an
// upright box around its centre, in world units.
struct PathBlocker
{
	CommonUtilities::Vector3f centre;
	float halfWidthX;
	float halfWidthZ;
};

// Waypoints from aFrom to aTo over the walk grid: the centres of the cells where the way turns, at
// their floor's height, then aTo itself. Steps go to any of the eight neighbours, never past the
// corner of a closed cell, climb at most 25 units (a stair's flight, whose cells rise two stairs at a
// time, is climbed as a slope) and drop any height; the way keeps off walls and ledges where it can.
// Blockers close the cells they overlap. An end on a closed cell moves to the nearest open cell
// within two cells. Nothing when an end has no open cell near it or no way joins them.
std::optional<std::vector<CommonUtilities::Vector3f>> FindPath(const WalkGridMap& aMap,
	const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo,
	const std::vector<PathBlocker>& someBlockers = {});
