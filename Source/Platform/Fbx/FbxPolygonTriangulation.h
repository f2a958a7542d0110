#pragma once

#include "Platform/Fbx/FbxAMatrix.h"

#include <array>
#include <span>
#include <vector>

namespace Platform
{
	// Appends triangles of corner indices that cover the polygon whose corners lie at aCorners. The
	// polygon is cut in its own plane, so that a simple polygon, convex or not, is covered exactly and
	// every triangle turns as the polygon does. A convex polygon gives the fan from its first corner;
	// so does a flat one, and one of more than MaximumEarClippedCorners corners.
	void TriangulatePolygon(std::span<const FbxVector4> aCorners, std::vector<std::array<int, 3>>& aTriangles);
}
