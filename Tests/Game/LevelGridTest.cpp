#include "LevelDocument.h"

#include "CommonUtilities/Math/Vector3.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <deque>
#include <optional>
#include <string>
#include <vector>

// Each level's walk grid against its scene document. A cell means "a character can stand here": it
// holds the height of the floor under its centre, and walls, posts and props close the cells they
// stand on, while level objects are left out (the player sees them, and a gate's way is open once it
// opens). Over the cells a player gets from portal 0's arrival to everything it must reach.
namespace
{
	using CommonUtilities::Vector3f;
	using namespace LevelDocument;

	// How high above a floor a solid still stands in a character's way.
	constexpr float ourHeadroom = 200.0f;
	constexpr float ourKeystoneReach = 200.0f;
	// How near its keystone a level's way home stands.
	constexpr float ourExitNearKeystone = 400.0f;
	// The big portal is walked into from either side, from this far out.
	constexpr float ourBigPortalFront = 150.0f;
	// Between two cells' centres a climb is followed this finely, under a stair's depth of 32.
	constexpr float ourClimbSample = 4.0f;

	struct Cell
	{
		int column;
		int row;
	};

	Cell CellAt(const Vector3f& aPoint)
	{
		return { static_cast<int>(std::floor((aPoint.x + 5000.0f) / ourCellSize)),
			static_cast<int>(std::floor((aPoint.z + 5000.0f) / ourCellSize)) };
	}

	Vector3f Centre(const Cell& aCell, const float& aHeight = 0.0f)
	{
		return { aCell.column * ourCellSize - 5000.0f + ourCellSize * 0.5f, aHeight, aCell.row * ourCellSize - 5000.0f + ourCellSize * 0.5f };
	}

	bool Holds(const Box& aBox, const Vector3f& aPoint)
	{
		return aBox.min.x <= aPoint.x && aPoint.x <= aBox.max.x && aBox.min.z <= aPoint.z && aPoint.z <= aBox.max.z;
	}

	bool IsSolid(const Placed& aPlaced, const Box& aBox)
	{
		return !aBox.isTrigger && !IsLevelObject(aPlaced.tag);
	}

	std::string Describe(const Cell& aCell)
	{
		const Vector3f centre = Centre(aCell);
		return "the cell at (" + std::to_string(static_cast<int>(centre.x)) + ", " + std::to_string(static_cast<int>(centre.z)) + ")";
	}

	class WalkGrid
	{
	public:
		explicit WalkGrid(const SceneFile& aLevel)
			: myLevel(aLevel), myCells(aLevel.ReadGrid()), myTops(static_cast<std::size_t>(ourGridCells * ourGridCells))
		{
			for (const Placed& placed : myLevel.GetPlaced())
			{
				for (const Box& box : placed.boxes)
				{
					if (placed.isFloor && !box.isTrigger)
					{
						MarkFloor(box);
					}
				}
			}
		}

		bool IsRead() const { return myCells.size() == myTops.size(); }

		int ValueAt(const Cell& aCell) const
		{
			return IsInside(aCell) ? static_cast<unsigned char>(myCells[Index(aCell)]) : 0;
		}

		// The top of the highest floor under the cell's centre.
		std::optional<float> FloorTop(const Cell& aCell) const
		{
			return IsInside(aCell) ? myTops[Index(aCell)] : std::nullopt;
		}

		// The first solid that stands on the cell's floor at its centre, within a character's height.
		const Placed* FindObstacle(const Cell& aCell) const
		{
			const Vector3f centre = Centre(aCell);
			const float top = FloorTop(aCell).value_or(0.0f);
			for (const Placed& placed : myLevel.GetPlaced())
			{
				for (const Box& box : placed.boxes)
				{
					if (!placed.isFloor && IsSolid(placed, box) && Holds(box, centre) && box.max.y > top + 0.01f &&
						box.min.y < top + ourHeadroom)
					{
						return &placed;
					}
				}
			}
			return nullptr;
		}

		// Every cell a character walks to from aStart, a step to one of the four neighbours at a time;
		// aShut closes the cells within a body's radius of them.
		std::vector<bool> Reach(const Cell& aStart, const std::vector<Box>& aShut = {}) const
		{
			std::vector<bool> reached(myTops.size(), false);
			for (const Box& box : aShut)
			{
				const Vector3f grown(ourBodyRadius, 0.0f, ourBodyRadius);
				const Box closed{ box.min - grown, box.max + grown, false };
				for (int row = 0; row < ourGridCells; ++row)
				{
					for (int column = 0; column < ourGridCells; ++column)
					{
						reached[Index({ column, row })] = reached[Index({ column, row })] || Holds(closed, Centre({ column, row }));
					}
				}
			}
			if (ValueAt(aStart) == 0 || reached[Index(aStart)])
			{
				return std::vector<bool>(myTops.size(), false);
			}
			// Closed cells count as reached while walking, and are let go at the end.
			const std::vector<bool> shut = reached;
			std::deque<Cell> queue = { aStart };
			reached[Index(aStart)] = true;
			while (!queue.empty())
			{
				const Cell cell = queue.front();
				queue.pop_front();
				for (const Cell step : { Cell{ 1, 0 }, Cell{ -1, 0 }, Cell{ 0, 1 }, Cell{ 0, -1 } })
				{
					const Cell next{ cell.column + step.column, cell.row + step.row };
					if (ValueAt(next) != 0 && !reached[Index(next)] && Walks(cell, next))
					{
						reached[Index(next)] = true;
						queue.push_back(next);
					}
				}
			}
			for (std::size_t index = 0; index < reached.size(); ++index)
			{
				reached[index] = reached[index] && !shut[index];
			}
			return reached;
		}

		static std::size_t Index(const Cell& aCell)
		{
			return static_cast<std::size_t>(aCell.row * ourGridCells + aCell.column);
		}

	private:
		static bool IsInside(const Cell& aCell)
		{
			return aCell.column >= 0 && aCell.row >= 0 && aCell.column < ourGridCells && aCell.row < ourGridCells;
		}

		void MarkFloor(const Box& aBox)
		{
			const Cell low = CellAt(aBox.min - Vector3f(ourCellSize * 0.5f, 0.0f, ourCellSize * 0.5f));
			const Cell high = CellAt(aBox.max + Vector3f(ourCellSize * 0.5f, 0.0f, ourCellSize * 0.5f));
			for (int row = std::max(low.row, 0); row <= std::min(high.row, ourGridCells - 1); ++row)
			{
				for (int column = std::max(low.column, 0); column <= std::min(high.column, ourGridCells - 1); ++column)
				{
					std::optional<float>& top = myTops[Index({ column, row })];
					if (Holds(aBox, Centre({ column, row })) && aBox.max.y > top.value_or(aBox.max.y - 1.0f))
					{
						top = aBox.max.y;
					}
				}
			}
		}

		// Down any height, up at most a step at a time. Where two cells differ by more than a step (a
		// cell spans two stairs of a flight) the solids between their centres are followed.
		bool Walks(const Cell& aFrom, const Cell& aTo) const
		{
			const float from = FloorTop(aFrom).value_or(0.0f);
			const float to = FloorTop(aTo).value_or(0.0f);
			if (to - from <= ourStepHeight + 0.01f)
			{
				return true;
			}
			float height = from;
			const Vector3f start = Centre(aFrom);
			const Vector3f end = Centre(aTo);
			for (float travelled = ourClimbSample; travelled <= ourCellSize + 0.01f; travelled += ourClimbSample)
			{
				const Vector3f point = start + (end - start) * (travelled / ourCellSize);
				std::optional<float> ground;
				for (const Placed& placed : myLevel.GetPlaced())
				{
					for (const Box& box : placed.boxes)
					{
						if (!IsSolid(placed, box) || !Holds(box, point))
						{
							continue;
						}
						if (box.max.y > height + ourStepHeight + 0.01f && box.min.y < height + ourHeadroom)
						{
							return false;
						}
						if (box.max.y <= height + ourStepHeight + 0.01f)
						{
							ground = std::max(ground.value_or(box.max.y), box.max.y);
						}
					}
				}
				if (!ground.has_value())
				{
					return false;
				}
				height = *ground;
			}
			return std::abs(height - to) < 0.01f;
		}

		const SceneFile& myLevel;
		std::string myCells;
		std::vector<std::optional<float>> myTops;
	};

	// Whether a reached cell's floor lies within aDistance of the point.
	bool IsReachedNear(const WalkGrid& aGrid, const std::vector<bool>& aReached, const Vector3f& aPoint, const float& aDistance)
	{
		const Cell middle = CellAt(aPoint);
		const int cells = static_cast<int>(std::ceil(aDistance / ourCellSize)) + 1;
		for (int row = middle.row - cells; row <= middle.row + cells; ++row)
		{
			for (int column = middle.column - cells; column <= middle.column + cells; ++column)
			{
				const Cell cell{ column, row };
				const std::optional<float> top = aGrid.FloorTop(cell);
				if (top.has_value() && aGrid.ValueAt(cell) != 0 && aReached[WalkGrid::Index(cell)] &&
					(Centre(cell, *top) - aPoint).Length() <= aDistance)
				{
					return true;
				}
			}
		}
		return false;
	}

	class LevelGrid : public testing::TestWithParam<LevelFile>
	{
	protected:
		void SetUp() override
		{
			ASSERT_TRUE(myLevel.IsRead()) << GetParam().name << ": no readable scene document";
			ASSERT_TRUE(myGrid.IsRead()) << GetParam().name << ": no walk grid of 200 by 200 cells";
		}

		SceneFile myLevel{ GetParam().name, GetParam().folder };
		WalkGrid myGrid{ myLevel };
	};

	class LevelWay : public LevelGrid
	{
	protected:
		const Placed* FindPortal(const int& anIndex) const
		{
			for (const Placed* portal : myLevel.GetPortals())
			{
				if ((*portal->entry)["portalIndex"].GetInt() == anIndex)
				{
					return portal;
				}
			}
			return nullptr;
		}
	};

	std::string LevelName(const testing::TestParamInfo<LevelFile>& anInfo)
	{
		std::string name = anInfo.param.name;
		name.erase(std::remove(name.begin(), name.end(), ' '), name.end());
		return name;
	}

	std::vector<LevelFile> ShippedLevels()
	{
		std::vector<LevelFile> levels = EveryLevel();
		std::erase_if(levels, [](const LevelFile& aLevel) { return !ourShipped.contains(aLevel.name); });
		return levels;
	}

	// A stale grid, or one that marks a wall's foot or top as a place to stand, shows here first.
	TEST_P(LevelGrid, CellsHoldTheFloorUnderThemWithNothingStandingThere)
	{
		int faults = 0;
		for (int row = 0; row < ourGridCells && faults < 5; ++row)
		{
			for (int column = 0; column < ourGridCells && faults < 5; ++column)
			{
				const Cell cell{ column, row };
				const int value = myGrid.ValueAt(cell);
				if (value == 0)
				{
					continue;
				}
				const std::optional<float> top = myGrid.FloorTop(cell);
				const std::string where = myLevel.GetName() + ": " + Describe(cell);
				if (!top.has_value())
				{
					ADD_FAILURE() << where << " holds " << value << " over no floor";
					++faults;
					continue;
				}
				const int expected = std::clamp(static_cast<int>(std::round(*top / 10.0f)), 1, 255);
				const Placed* obstacle = myGrid.FindObstacle(cell);
				if (value != expected || obstacle != nullptr)
				{
					ADD_FAILURE() << where << " holds " << value << " over a floor at " << *top
								  << (obstacle ? ", under " + obstacle->place : std::string());
					++faults;
				}
			}
		}
	}

	// The player arrives beside each portal, walks into each, and takes the keystone where it stands.
	TEST_P(LevelGrid, ArrivalsPortalsAndTheKeystoneStandOnCells)
	{
		for (const Placed& placed : myLevel.GetPlaced())
		{
			const std::string where = myLevel.GetName() + ": " + placed.place;
			if (placed.tag == 6 || placed.tag == 8 || placed.tag == 17)
			{
				EXPECT_NE(myGrid.ValueAt(CellAt(placed.position)), 0) << where << ": no cell where it stands";
			}
			if (placed.tag == 6)
			{
				const Vector3f spot = ArrivalSpot(placed);
				const std::optional<float> floor = myLevel.FloorUnder(Centre(CellAt(spot)).x, Centre(CellAt(spot)).z, spot.y);
				ASSERT_TRUE(floor.has_value()) << where << ": no floor under its arrival spot";
				EXPECT_EQ(myGrid.ValueAt(CellAt(spot)), std::clamp(static_cast<int>(std::round(*floor / 10.0f)), 1, 255))
					<< where << ": the cell under its arrival spot";
			}
		}
	}

	// From where the player first stands, beside portal 0, over the cells to every portal's arrival, the
	// keystone, the health upgrade and the big portal, never climbing more than a step at a time.
	TEST_P(LevelWay, JoinsTheArrivalToWhatThePlayerMustReach)
	{
		const Placed* first = FindPortal(0);
		ASSERT_NE(first, nullptr) << myLevel.GetName() << ": no portal 0";
		const Cell start = CellAt(ArrivalSpot(*first));
		ASSERT_NE(myGrid.ValueAt(start), 0) << myLevel.GetName() << ": no cell at portal 0's arrival";
		const std::vector<bool> reached = myGrid.Reach(start);
		const auto isReached = [&](const Vector3f& aPoint) {
			return myGrid.ValueAt(CellAt(aPoint)) != 0 && reached[WalkGrid::Index(CellAt(aPoint))];
		};
		for (const Placed& placed : myLevel.GetPlaced())
		{
			const std::string where = myLevel.GetName() + ": " + placed.place;
			switch (placed.tag)
			{
			case 6:
				EXPECT_TRUE(isReached(ArrivalSpot(placed))) << where << ": its arrival spot is out of the way";
				break;
			case 8:
			{
				const Vector3f front = LeftOf(placed.yaw) * ourBigPortalFront;
				EXPECT_TRUE(isReached(placed.position + front) || isReached(placed.position - front))
					<< where << ": no way to walk into it";
				break;
			}
			case 14:
				EXPECT_TRUE(isReached(placed.position)) << where << ": out of the way";
				break;
			case 17:
				EXPECT_TRUE(IsReachedNear(myGrid, reached, placed.position, ourKeystoneReach)) << where << ": out of the way";
				break;
			default:
				break;
			}
		}
	}

	// Each level holds one keystone, with portal 1 home beside it, and a currency gate shuts the way to it
	// until it is paid.
	TEST_P(LevelWay, KeystoneWaitsBesideTheWayHomeBehindAnyCurrencyGate)
	{
		std::vector<const Placed*> keystones;
		std::vector<Box> tolls;
		for (const Placed& placed : myLevel.GetPlaced())
		{
			if (placed.tag == 17)
			{
				keystones.push_back(&placed);
			}
			if (placed.tag == 18)
			{
				tolls.insert(tolls.end(), placed.boxes.begin(), placed.boxes.end());
			}
		}
		if (myLevel.GetName() == "Hub")
		{
			EXPECT_TRUE(keystones.empty()) << "the keystones are carried to the hub";
			return;
		}
		ASSERT_EQ(keystones.size(), 1u) << myLevel.GetName() << ": a level holds one keystone";
		const Placed& keystone = *keystones.front();
		const Placed* home = FindPortal(1);
		ASSERT_NE(home, nullptr) << myLevel.GetName() << ": no portal 1";
		EXPECT_EQ(std::string((*home->entry)["portalTo"].GetString()), "Hub") << myLevel.GetName() << ": " << home->place;
		EXPECT_LE((home->position - keystone.position).Length(), ourExitNearKeystone) << myLevel.GetName() << ": " << home->place;
		if (!tolls.empty())
		{
			const Placed* first = FindPortal(0);
			ASSERT_NE(first, nullptr) << myLevel.GetName() << ": no portal 0";
			const Cell start = CellAt(ArrivalSpot(*first));
			const std::vector<bool> reached = myGrid.Reach(start, tolls);
			ASSERT_TRUE(reached[WalkGrid::Index(start)]) << myLevel.GetName() << ": the currency gate closes portal 0's arrival";
			EXPECT_FALSE(IsReachedNear(myGrid, reached, keystone.position, ourKeystoneReach))
				<< myLevel.GetName() << ": " << keystone.place << " is reached round the currency gate";
		}
	}

	INSTANTIATE_TEST_SUITE_P(ShippedAndTestLevels, LevelGrid, testing::ValuesIn(EveryLevel()), LevelName);
	INSTANTIATE_TEST_SUITE_P(ShippedLevels, LevelWay, testing::ValuesIn(ShippedLevels()), LevelName);
}
