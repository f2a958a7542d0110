#include "PathSearch.h"

#include "Game/Game/Scene Loader/SceneObjectTag.h"
#include "LevelDocument.h"
#include "ScopedWorkingDirectory.h"

#include <gtest/gtest.h>

#include <algorithm>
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
	// The big portal is walked into from either side, from this far out.
	constexpr float ourBigPortalFront = 150.0f;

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

	// Where there is room the way keeps a cell off the walls, so that a body does not scrape along them.
	TEST(PathSearch, KeepsOffTheWallsWhereThereIsRoom)
	{
		const WalkGridMap map = Draw(std::vector<std::string>(5, std::string(20, '0')));
		const Vector3f from = Spot(map, 1, 0);
		const Vector3f to = Spot(map, 18, 0);
		const std::optional<std::vector<Vector3f>> path = FindPath(map, from, to);
		ASSERT_TRUE(path.has_value());
		ASSERT_GE(path->size(), 2u);
		for (std::size_t i = 0; i + 1 < path->size(); ++i)
		{
			EXPECT_EQ((*path)[i].z, Spot(map, 0, 1).z) << "waypoint " << i;
		}
	}

	// A spot just off the floor (the player pressed against a wall, a goal inside a crate) counts from the
	// nearest open cell; further off, there is no way.
	TEST(PathSearch, MovesAnEndOffAClosedCellOnlyWhenOpenFloorIsNear)
	{
		const WalkGridMap map = Draw({ "#####", "#000#", "#####" });
		const PathBlocker crate = BlockerOver(3, 1, 1, 1);
		const Vector3f inTheWall = Spot(map, 0, 0);
		const Vector3f open = Spot(map, 1, 1);
		const Vector3f inTheCrate = Spot(map, 3, 1);
		const Vector3f farOff = Spot(map, 7, 1);

		const std::optional<std::vector<Vector3f>> fromTheWall = FindPath(map, inTheWall, Spot(map, 2, 1));
		ASSERT_TRUE(fromTheWall.has_value());
		EXPECT_EQ(fromTheWall->front(), open) << "the walk first steps onto the floor";
		const std::optional<std::vector<Vector3f>> intoTheCrate = FindPath(map, open, inTheCrate, { crate });
		ASSERT_TRUE(intoTheCrate.has_value());
		EXPECT_EQ(intoTheCrate->back(), inTheCrate);
		EXPECT_FALSE(FindPath(map, farOff, open).has_value());
		EXPECT_FALSE(FindPath(map, open, farOff).has_value());
		EXPECT_FALSE(FindPath(map, { 6000.0f, 0.0f, 0.0f }, open).has_value());
	}

	const LevelDocument::Placed* FindPortal(const LevelDocument::SceneFile& aLevel, const int& anIndex)
	{
		for (const LevelDocument::Placed* portal : aLevel.GetPortals())
		{
			if ((*portal->entry)["portalIndex"].GetInt() == anIndex)
			{
				return portal;
			}
		}
		return nullptr;
	}

	class ShippedLevelWays : public testing::TestWithParam<std::string>
	{
	};

	// The planner agrees with the shipped levels: from where the player arrives, beside portal 0, it finds
	// a way to every portal's arrival spot and to the keystone or the big portal.
	TEST_P(ShippedLevelWays, LeadFromTheArrivalToEverythingThePlayerMustReach)
	{
		const LevelDocument::SceneFile level(GetParam(), LevelDocument::ourData / "Json/Scenes");
		ASSERT_TRUE(level.IsRead());
		const WalkGridMap map = [] {
			const ScopedWorkingDirectory inData(LevelDocument::ourData);
			return WalkGridMap::Load(GetParam());
		}();
		const LevelDocument::Placed* first = FindPortal(level, 0);
		ASSERT_NE(first, nullptr);
		const Vector3f from = LevelDocument::ArrivalSpot(*first);
		for (const LevelDocument::Placed& placed : level.GetPlaced())
		{
			std::vector<Vector3f> goals;
			if (placed.tag == static_cast<int>(SceneObjectTag::PortalLevel))
			{
				goals.push_back(LevelDocument::ArrivalSpot(placed));
			}
			else if (placed.tag == static_cast<int>(SceneObjectTag::Keystone))
			{
				goals.push_back(placed.position);
			}
			else if (placed.tag == static_cast<int>(SceneObjectTag::PortalBig))
			{
				const Vector3f front = LevelDocument::LeftOf(placed.yaw) * ourBigPortalFront;
				goals = { placed.position + front, placed.position - front };
			}
			if (goals.empty())
			{
				continue;
			}
			const auto reachable = std::find_if(goals.begin(), goals.end(), [&](const Vector3f& aGoal) {
				return FindPath(map, from, aGoal).has_value();
			});
			ASSERT_NE(reachable, goals.end()) << GetParam() << ": no way to " << placed.place;
			if (map.CellAt(*reachable).value_or(0) != 0)
			{
				SCOPED_TRACE(GetParam() + ": the way to " + placed.place);
				ExpectWalkable(map, {}, from, *FindPath(map, from, *reachable), 2 * ourStairBytes);
			}
		}
	}

	INSTANTIATE_TEST_SUITE_P(Shipped, ShippedLevelWays, testing::Values("Hub", "Level 1", "Level 2", "Level 3"),
		[](const testing::TestParamInfo<std::string>& anInfo) {
			std::string name = anInfo.param;
			name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
			return name;
		});
}
