/*
 * Turns boxes, spheres, circles and rectangles into lists of line segments and draws nothing
 * itself. Boxes take two steps: one of the corner functions fills eight corners in a fixed order,
 * and GetCubeEdges joins them by index through a table that relies on that order. Circles and
 * spheres share one polygon walk and differ only in the segments they add for each side. The
 * functions keep no state between calls.
 */
#include "Game/Engine/Other/DebugShapes.h"

#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Vector4.h"

#include <cmath>
#include <cstddef>
#include <numbers>
#include <utility>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	using CornerPair = std::pair<std::size_t, std::size_t>;

	// The four edges parallel to one axis, and the diagonals of the two faces spanned by that axis
	// and the next one in the cycle x, y, z. Pairing the axes this way lists each of the six faces
	// once.
	struct AxisEdges
	{
		std::array<CornerPair, 4> edges;
		std::array<CornerPair, 4> diagonals;
	};

	// Corner indices follow the order of DebugShapes::BoxCorners.
	const std::array<AxisEdges, 3> ourAxisEdges = { {
		{ { { { 0, 1 }, { 2, 3 }, { 4, 5 }, { 6, 7 } } }, { { { 0, 5 }, { 1, 4 }, { 2, 7 }, { 3, 6 } } } },
		{ { { { 0, 4 }, { 1, 5 }, { 2, 6 }, { 3, 7 } } }, { { { 0, 6 }, { 2, 4 }, { 1, 7 }, { 3, 5 } } } },
		{ { { { 0, 2 }, { 1, 3 }, { 4, 6 }, { 5, 7 } } }, { { { 0, 3 }, { 1, 2 }, { 4, 7 }, { 5, 6 } } } },
	} };

	// Corner i lies on the positive side of x when bit 0 is set, of z with bit 1, of y with bit 2.
	Vector3f GetCornerSigns(const std::size_t aCorner)
	{
		// Corner 6 is binary 110: bit 0 is clear, bits 1 and 2 are set, which gives (-, +, +). The
		// bits run x, z, y, so y tests 4 and z tests 2.
		const auto sign = [aCorner](const std::size_t aBit) { return (aCorner & aBit) != 0 ? 1.0f : -1.0f; };
		return { sign(1), sign(4), sign(2) };
	}

	// Axes count from 1. With points as row vectors, a positive angle turns the first axis towards
	// the second, so the order of the two arguments sets the direction of the turn.
	Vesk::Matrix4x4 GetPlaneRotation(const float anAngle, const int aFirstAxis, const int aSecondAxis)
	{
		Vesk::Matrix4x4 rotation;
		rotation(aFirstAxis, aFirstAxis) = std::cos(anAngle);
		rotation(aFirstAxis, aSecondAxis) = std::sin(anAngle);
		rotation(aSecondAxis, aFirstAxis) = -std::sin(anAngle);
		rotation(aSecondAxis, aSecondAxis) = std::cos(anAngle);
		return rotation;
	}

	// Turns from x towards y: a quarter turn takes (1, 0) to (0, 1).
	Vector2f Rotate(const Vector2f& aPoint, const float anAngle)
	{
		const float cosine = std::cos(anAngle);
		const float sine = std::sin(anAngle);
		return { aPoint.x * cosine - aPoint.y * sine, aPoint.x * sine + aPoint.y * cosine };
	}

	// The unit circle's point of side aSide ending, where side 0 ends at angle 0.
	Vector2f GetCirclePoint(const int aSide, const int aResolution)
	{
		// Side -1 is valid and gives the point before angle 0: with a resolution of 4 it lies at
		// minus a quarter turn, the same place where side 3 ends, which closes the polygon.
		const float angle = static_cast<float>(aSide) / static_cast<float>(aResolution) * 2.0f * std::numbers::pi_v<float>;
		return { std::cos(angle), std::sin(angle) };
	}

	// Walks the sides and lets aMakeSides append whatever segments it wants for each one. The end
	// of one side is reused as the start of the next, so neighbours meet exactly. A resolution of
	// zero or less gives an empty list.
	template <typename TSegment, typename TMakeSides>
	std::vector<TSegment> GetPolygon(const int aResolution, const TMakeSides& aMakeSides)
	{
		std::vector<TSegment> segments;
		Vector2f previous = GetCirclePoint(-1, aResolution);
		for (int side = 0; side < aResolution; ++side)
		{
			const Vector2f point = GetCirclePoint(side, aResolution);
			aMakeSides(segments, previous, point);
			previous = point;
		}
		return segments;
	}
}

DebugShapes::BoxCorners DebugShapes::GetAABBCorners(const Vector3f& aMin, const Vector3f& aMax)
{
	BoxCorners corners;
	for (std::size_t corner = 0; corner < corners.size(); ++corner)
	{
		const Vector3f signs = GetCornerSigns(corner);
		corners[corner] = { signs.x > 0.0f ? aMax.x : aMin.x, signs.y > 0.0f ? aMax.y : aMin.y, signs.z > 0.0f ? aMax.z : aMin.z };
	}
	return corners;
}

DebugShapes::BoxCorners DebugShapes::GetBoxCorners(const Vector3f& aCenter, const Vector3f& aSize, const Vector3f& aRotation)
{
	// Points are multiplied from the left as row vectors, so the leftmost matrix acts first.
	Vesk::Matrix4x4 transform = GetPlaneRotation(aRotation.z, 1, 2) * GetPlaneRotation(aRotation.x, 2, 3) *
		GetPlaneRotation(aRotation.y, 3, 1);
	// The fourth row moves a row vector whose w is 1. It is set after the rotations are
	// multiplied, so the centre itself is not turned.
	transform(4, 1) = aCenter.x;
	transform(4, 2) = aCenter.y;
	transform(4, 3) = aCenter.z;
	BoxCorners corners;
	for (std::size_t corner = 0; corner < corners.size(); ++corner)
	{
		const Vector3f signs = GetCornerSigns(corner);
		// The signs are 1 or -1, so half the size puts opposite corners a full size apart.
		const Vesk::Vector4 point =
			Vesk::Vector4{ signs.x * aSize.x * 0.5f, signs.y * aSize.y * 0.5f, signs.z * aSize.z * 0.5f, 1.0f } * transform;
		corners[corner] = { point.x, point.y, point.z };
	}
	return corners;
}

std::vector<DebugShapes::Segment3D> DebugShapes::GetCubeEdges(const BoxCorners& someCorners, const Vector3f& aSize,
	const bool aDiagonals)
{
	// Sizes only decide which axes are skipped, and the positions come from the corners. The order
	// must match ourAxisEdges.
	const std::array<float, 3> sizes = { aSize.x, aSize.y, aSize.z };
	std::vector<Segment3D> segments;
	const auto add = [&](const std::array<CornerPair, 4>& somePairs)
	{
		for (const auto& [from, to] : somePairs)
		{
			segments.push_back({ someCorners[from], someCorners[to] });
		}
	};
	for (std::size_t axis = 0; axis < sizes.size(); ++axis)
	{
		// A size of (2, 0, 3) leaves the x and z axes: 8 segments, or 16 with diagonals.
		if (sizes[axis] == 0.0f)
		{
			continue;
		}
		add(ourAxisEdges[axis].edges);
		if (aDiagonals)
		{
			add(ourAxisEdges[axis].diagonals);
		}
	}
	return segments;
}

std::vector<DebugShapes::Segment2D> DebugShapes::GetCircle(const Vector2f& aCenter, const float aRadius, const int aResolution)
{
	return GetPolygon<Segment2D>(aResolution, [&](std::vector<Segment2D>& someSegments, const Vector2f& aFrom, const Vector2f& aTo)
		{ someSegments.push_back({ aCenter + aFrom * aRadius, aCenter + aTo * aRadius }); });
}

std::vector<DebugShapes::Segment3D> DebugShapes::GetSphere(const Vector3f& aCenter, const float aRadius, const int aResolution)
{
	// Each side adds three segments, so a resolution of 16 gives 48.
	return GetPolygon<Segment3D>(aResolution, [&](std::vector<Segment3D>& someSegments, const Vector2f& aFrom, const Vector2f& aTo)
		{
			const Vector2f from = aFrom * aRadius;
			const Vector2f to = aTo * aRadius;
			someSegments.push_back({ aCenter + Vector3f(from.x, from.y, 0.0f), aCenter + Vector3f(to.x, to.y, 0.0f) });
			someSegments.push_back({ aCenter + Vector3f(from.x, 0.0f, from.y), aCenter + Vector3f(to.x, 0.0f, to.y) });
			someSegments.push_back({ aCenter + Vector3f(0.0f, from.x, from.y), aCenter + Vector3f(0.0f, to.x, to.y) });
		});
}

std::vector<DebugShapes::Segment2D> DebugShapes::GetRect(const Vector2f& aPosition, const Vector2f& aSize, const float aRotation,
	const Vector2f& aPivot, const bool aDiagonals)
{
	// Finds the centre from the pivot by turning the offset between them. With position (10, 10),
	// size (4, 2), pivot (0, 0) and no rotation, the centre is (12, 11).
	const Vector2f center = aPosition + Rotate({ (0.5f - aPivot.x) * aSize.x, (0.5f - aPivot.y) * aSize.y }, aRotation);
	const Vector2f half = aSize * 0.5f;
	// Before the turn, a has the least x and y, b the greatest x, c the greatest y, and d both.
	const Vector2f a = center + Rotate({ -half.x, -half.y }, aRotation);
	const Vector2f b = center + Rotate({ half.x, -half.y }, aRotation);
	const Vector2f c = center + Rotate({ -half.x, half.y }, aRotation);
	const Vector2f d = center + Rotate({ half.x, half.y }, aRotation);
	std::vector<Segment2D> segments = { { a, b }, { a, c }, { d, b }, { d, c } };
	if (aDiagonals)
	{
		segments.insert(segments.end(), { { a, d }, { b, c } });
	}
	return segments;
}

std::vector<DebugShapes::Segment2D> DebugShapes::GetRectMinMax(const Vector2f& aMin, const Vector2f& aMax, const bool aDiagonals)
{
	// The first half of each name tells which corner x comes from, the second half y.
	const Vector2f minMax(aMin.x, aMax.y);
	const Vector2f maxMin(aMax.x, aMin.y);
	std::vector<Segment2D> segments = { { aMin, minMax }, { aMin, maxMin }, { aMax, minMax }, { aMax, maxMin } };
	if (aDiagonals)
	{
		segments.insert(segments.end(), { { aMin, aMax }, { minMax, maxMin } });
	}
	return segments;
}
