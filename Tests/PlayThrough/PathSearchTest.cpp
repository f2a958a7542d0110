#include "PathSearch.h"

#include <gtest/gtest.h>

#include <cmath>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

// The planner over small floors drawn as text: a digit is a floor that many 20-unit stairs above the
// ground (a cell's byte being its height in tens), '#' is no floor. The drawing's columns run along X,
// its lines along Z, and everything around it is closed.
namespace
{
	using Cell = WalkGridMap::Cell;

	constexpr int ourCorner = 100;
	constexpr int ourGroundByte = 10;
	constexpr int ourStairBytes = 2;

	std::uint8_t ByteOf(const char& aMark)
	{
		return aMark == '#' ? 0 : static_cast<std::uint8_t>(ourGroundByte + ourStairBytes * (aMark - '0'));
	}

	WalkGridMap Draw(const std::vector<std::string>& someLines)
	{
		GridFile::Cells cells{};
		for (std::size_t row = 0; row < someLines.size(); ++row)
		{
			for (std::size_t column = 0; column < someLines[row].size(); ++column)
			{
				cells[(ourCorner + row) * WalkGridMap::ourSide + ourCorner + column] = ByteOf(someLines[row][column]);
			}
		}
		return WalkGridMap(cells);
	}

	// The middle of a drawn cell, at its floor.
	Vector3f Spot(const WalkGridMap& aMap, const int& aColumn, const int& aRow)
	{
		return aMap.CentreOf({ ourCorner + aColumn, ourCorner + aRow });
	}

	PathBlocker BlockerOver(const int& aColumn, const int& aRow, const int& aColumns, const int& aRows)
	{
		const float cell = WalkGridMap::ourCellSize;
		return { { (ourCorner + aColumn) * cell - WalkGridMap::ourReach + aColumns * cell * 0.5f, 0.0f,
					 (ourCorner + aRow) * cell - WalkGridMap::ourReach + aRows * cell * 0.5f },
			aColumns * cell * 0.5f, aRows * cell * 0.5f };
	}

	bool IsClosed(const WalkGridMap& aMap, const std::vector<PathBlocker>& someBlockers, const Vector3f& aPoint)
	{
		for (const PathBlocker& blocker : someBlockers)
		{
			if (std::abs(aPoint.x - blocker.centre.x) < blocker.halfWidthX && std::abs(aPoint.z - blocker.centre.z) < blocker.halfWidthZ)
			{
				return true;
			}
		}
		return aMap.CellAt(aPoint).value_or(0) == 0;
	}

	// Follows the way from aFrom through the waypoints in small steps. A body of a unit's width must
	// stay on open cells (so a diagonal through a closed cell's corner shows), and each cell entered
	// may stand at most aMostRise tens above the one left.
	void ExpectWalkable(const WalkGridMap& aMap, const std::vector<PathBlocker>& someBlockers, const Vector3f& aFrom,
		const std::vector<Vector3f>& someWaypoints, const int& aMostRise)
	{
		constexpr float ourStride = 5.0f;
		constexpr float ourBody = 1.0f;
		Vector3f here = aFrom;
		int height = aMap.CellAt(aFrom).value_or(0);
		for (const Vector3f& waypoint : someWaypoints)
		{
			const Vector3f run(waypoint.x - here.x, 0.0f, waypoint.z - here.z);
			const int strides = static_cast<int>(std::ceil(run.Length() / ourStride));
			for (int stride = 1; stride <= strides; ++stride)
			{
				const Vector3f point = here + run * (static_cast<float>(stride) / static_cast<float>(strides));
				for (const Vector3f& side : { Vector3f(ourBody, 0, ourBody), Vector3f(-ourBody, 0, ourBody),
						 Vector3f(ourBody, 0, -ourBody), Vector3f(-ourBody, 0, -ourBody) })
				{
					ASSERT_FALSE(IsClosed(aMap, someBlockers, point + side))
						<< "the way crosses a closed cell at (" << point.x << ", " << point.z << ")";
				}
				const int next = aMap.CellAt(point).value_or(0);
				ASSERT_LE(next - height, aMostRise) << "the way climbs too high at (" << point.x << ", " << point.z << ")";
				height = next;
			}
			here = Vector3f(waypoint.x, here.y, waypoint.z);
		}
	}

	struct WayCase
	{
		std::string name;
		std::vector<std::string> floor;
		Cell from;
		Cell to;
		bool isFound;
		std::vector<PathBlocker> blockers = {};
		int mostRise = ourStairBytes;
	};

	void PrintTo(const WayCase& aCase, std::ostream* aStream)
	{
		*aStream << aCase.name;
	}

	class PathSearchWays : public testing::TestWithParam<WayCase>
	{
	};
}

TEST_P(PathSearchWays, FindsAWalkableWayOrRefuses)
{
	const WayCase& way = GetParam();
	const WalkGridMap map = Draw(way.floor);
	const Vector3f from = Spot(map, way.from.column, way.from.row);
	const Vector3f to = Spot(map, way.to.column, way.to.row);
	const std::optional<std::vector<Vector3f>> path = FindPath(map, from, to, way.blockers);
	ASSERT_EQ(path.has_value(), way.isFound);
	if (!path)
	{
		return;
	}
	ASSERT_FALSE(path->empty());
	EXPECT_EQ(path->back(), to);
	ExpectWalkable(map, way.blockers, from, *path, way.mostRise);
}

INSTANTIATE_TEST_SUITE_P(SmallFloors, PathSearchWays,
	testing::Values(WayCase{ "OpenFloor", { "00000", "00000", "00000", "00000" }, { 0, 0 }, { 4, 3 }, true },
		WayCase{ "WallWithAGap", { "00000", "00000", "###0#", "00000", "00000" }, { 0, 0 }, { 0, 4 }, true },
		WayCase{ "WallWithoutAGap", { "00000", "00000", "#####", "00000", "00000" }, { 0, 0 }, { 0, 4 }, false },
		WayCase{ "StairOfTwentyUnitSteps", { "0123456", "0123456", "0123456" }, { 0, 1 }, { 6, 1 }, true },
		WayCase{ "LedgeOfFortyIsNotClimbed", { "000222", "000222", "000222" }, { 0, 1 }, { 5, 1 }, false },
		WayCase{ "LedgeOfFortyIsDroppedFrom", { "000222", "000222", "000222" }, { 5, 1 }, { 0, 1 }, true },
		// A flight of stairs 32 deep rises two stairs between some cells' centres.
		WayCase{ "FlightRisingTwoStairsACell", { "0002355", "0002355", "0002355" }, { 0, 1 }, { 6, 1 }, true, {}, 2 * ourStairBytes },
		WayCase{ "FlightClimbedOnlyFromItsFoot", { "##2355", "000000", "000000" }, { 1, 2 }, { 4, 0 }, false },
		WayCase{ "GapWithNoWayOver", { "000#000", "000#000", "000#000" }, { 0, 1 }, { 6, 1 }, false },
		WayCase{ "CornerGoneRound", { "0#0", "000" }, { 0, 0 }, { 1, 1 }, true },
		WayCase{ "CornerNotCut", { "0#", "#0" }, { 0, 0 }, { 1, 1 }, false },
		WayCase{ "BlockerClosesACorridor", { "000000", "000000", "000000" }, { 0, 1 }, { 5, 1 }, false, { BlockerOver(2, 0, 2, 3) } },
		WayCase{ "BlockerLeavesALaneOpen", { "000000", "000000" }, { 0, 0 }, { 5, 0 }, true, { BlockerOver(2, 0, 1, 1) } }),
	[](const testing::TestParamInfo<WayCase>& anInfo) { return anInfo.param.name; });
