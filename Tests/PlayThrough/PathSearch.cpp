#include "PathSearch.h"

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <functional>
#include <limits>
#include <queue>
#include <utility>

using CommonUtilities::Vector3f;

namespace
{
	using Cell = WalkGridMap::Cell;

	// In the grid's tens of units: a character steps up 25, so two tens and no more.
	constexpr int ourClimb = 2;
	// A flight of 20-unit stairs 32 deep rises up to two stairs from one cell's centre to the next.
	constexpr int ourFlightRise = 4;
	// Added to a step onto a cell beside a wall or a ledge, so that the way keeps a body's width off it
	// wherever there is room.
	constexpr float ourEdgeCost = 2.0f;
	constexpr int ourSnapCells = 2;
	constexpr std::size_t ourCellCount = static_cast<std::size_t>(WalkGridMap::ourSide) * WalkGridMap::ourSide;
	const float ourDiagonalCost = std::sqrt(2.0f);

	std::size_t IndexOf(const Cell& aCell)
	{
		return static_cast<std::size_t>(aCell.row * WalkGridMap::ourSide + aCell.column);
	}

	Cell CellOfIndex(const std::size_t& anIndex)
	{
		return { static_cast<int>(anIndex % WalkGridMap::ourSide), static_cast<int>(anIndex / WalkGridMap::ourSide) };
	}

	Cell Offset(const Cell& aCell, const Cell& aDirection)
	{
		return { aCell.column + aDirection.column, aCell.row + aDirection.row };
	}

	constexpr Cell ourDirections[] = { { 1, 0 }, { -1, 0 }, { 0, 1 }, { 0, -1 }, { 1, 1 }, { 1, -1 }, { -1, 1 }, { -1, -1 } };

	class Planner
	{
		enum class Edge : std::uint8_t
		{
			Unknown,
			Yes,
			No,
		};

	public:
		Planner(const WalkGridMap& aMap, const std::vector<PathBlocker>& someBlockers)
			: myMap(aMap), myIsOpen(ourCellCount, false), myEdges(ourCellCount, Edge::Unknown)
		{
			for (std::size_t index = 0; index < ourCellCount; ++index)
			{
				myIsOpen[index] = myMap.ValueOf(CellOfIndex(index)) != 0;
			}
			for (const PathBlocker& blocker : someBlockers)
			{
				Close(blocker);
			}
		}

		// The spot's own cell when open, else the open cell nearest the spot within a few cells.
		std::optional<Cell> OpenCellNear(const Vector3f& aSpot) const
		{
			const std::optional<Cell> middle = WalkGridMap::CellOf(aSpot);
			if (!middle || IsOpen(*middle))
			{
				return middle;
			}
			std::optional<Cell> nearest;
			float nearestDistance = std::numeric_limits<float>::max();
			for (int row = middle->row - ourSnapCells; row <= middle->row + ourSnapCells; ++row)
			{
				for (int column = middle->column - ourSnapCells; column <= middle->column + ourSnapCells; ++column)
				{
					const Cell cell{ column, row };
					const Vector3f centre = myMap.CentreOf(cell);
					const float distance = Vector3f(centre.x - aSpot.x, 0.0f, centre.z - aSpot.z).LengthSqr();
					if (IsOpen(cell) && distance < nearestDistance)
					{
						nearest = cell;
						nearestDistance = distance;
					}
				}
			}
			return nearest;
		}

		// A* from aStart to aGoal: the cells of the cheapest way, both ends included.
		std::optional<std::vector<Cell>> Search(const Cell& aStart, const Cell& aGoal) const
		{
			using Entry = std::pair<float, std::size_t>;
			std::priority_queue<Entry, std::vector<Entry>, std::greater<>> open;
			std::vector<float> cost(ourCellCount, std::numeric_limits<float>::max());
			std::vector<std::size_t> cameFrom(ourCellCount, ourCellCount);
			std::vector<bool> done(ourCellCount, false);
			cost[IndexOf(aStart)] = 0.0f;
			open.push({ Estimate(aStart, aGoal), IndexOf(aStart) });
			while (!open.empty())
			{
				const std::size_t index = open.top().second;
				open.pop();
				if (done[index])
				{
					continue;
				}
				done[index] = true;
				const Cell cell = CellOfIndex(index);
				if (cell == aGoal)
				{
					return Trace(cameFrom, index);
				}
				for (const Cell& direction : ourDirections)
				{
					const Cell next = Offset(cell, direction);
					if (!Moves(cell, direction))
					{
						continue;
					}
					const bool isDiagonal = direction.column != 0 && direction.row != 0;
					const float nextCost = cost[index] + (isDiagonal ? ourDiagonalCost : 1.0f) + (IsEdge(next) ? ourEdgeCost : 0.0f);
					const std::size_t nextIndex = IndexOf(next);
					if (nextCost < cost[nextIndex])
					{
						cost[nextIndex] = nextCost;
						cameFrom[nextIndex] = index;
						open.push({ nextCost + Estimate(next, aGoal), nextIndex });
					}
				}
			}
			return std::nullopt;
		}

	private:
		void Close(const PathBlocker& aBlocker)
		{
			const auto span = [](const float& aCentre, const float& aHalfWidth) {
				const float low = (aCentre - aHalfWidth + WalkGridMap::ourReach) / WalkGridMap::ourCellSize;
				const float high = (aCentre + aHalfWidth + WalkGridMap::ourReach) / WalkGridMap::ourCellSize;
				// Cells the box only touches at their border stay open.
				const float first = std::max(std::floor(low), 0.0f);
				const float last = std::min(std::ceil(high) - 1.0f, static_cast<float>(WalkGridMap::ourSide - 1));
				return std::pair<int, int>(static_cast<int>(first), static_cast<int>(std::max(last, first - 1.0f)));
			};
			const auto [firstColumn, lastColumn] = span(aBlocker.centre.x, aBlocker.halfWidthX);
			const auto [firstRow, lastRow] = span(aBlocker.centre.z, aBlocker.halfWidthZ);
			for (int row = firstRow; row <= lastRow; ++row)
			{
				for (int column = firstColumn; column <= lastColumn; ++column)
				{
					myIsOpen[IndexOf({ column, row })] = false;
				}
			}
		}

		bool IsOpen(const Cell& aCell) const
		{
			return WalkGridMap::IsInside(aCell) && myIsOpen[IndexOf(aCell)];
		}

		int Rise(const Cell& aFrom, const Cell& aTo) const
		{
			return static_cast<int>(myMap.ValueOf(aTo)) - static_cast<int>(myMap.ValueOf(aFrom));
		}

		bool IsFlightRise(const Cell& aFrom, const Cell& aTo) const
		{
			const int rise = Rise(aFrom, aTo);
			return IsOpen(aFrom) && IsOpen(aTo) && rise > 0 && rise <= ourFlightRise;
		}

		// One step between open neighbours: down any height, up a step's height, or up a flight's
		// rise where the rise goes on before or after it (a lone ledge of that height is a wall).
		bool Steps(const Cell& aFrom, const Cell& aDirection) const
		{
			const Cell to = Offset(aFrom, aDirection);
			if (!IsOpen(aFrom) || !IsOpen(to))
			{
				return false;
			}
			const int rise = Rise(aFrom, to);
			if (rise <= ourClimb)
			{
				return true;
			}
			const Cell back{ -aDirection.column, -aDirection.row };
			return rise <= ourFlightRise && (IsFlightRise(Offset(aFrom, back), aFrom) || IsFlightRise(to, Offset(to, aDirection)));
		}

		// A diagonal step also takes both cells beside it, so that it never cuts a closed corner.
		bool Moves(const Cell& aFrom, const Cell& aDirection) const
		{
			if (aDirection.column == 0 || aDirection.row == 0)
			{
				return Steps(aFrom, aDirection);
			}
			const Cell alongX{ aDirection.column, 0 };
			const Cell alongZ{ 0, aDirection.row };
			return Steps(aFrom, aDirection) && Steps(aFrom, alongX) && Steps(Offset(aFrom, alongX), alongZ) &&
				   Steps(aFrom, alongZ) && Steps(Offset(aFrom, alongZ), alongX);
		}

		// Beside a closed cell, or above a drop that cannot be climbed back. Worked out once a cell.
		bool IsEdge(const Cell& aCell) const
		{
			Edge& edge = myEdges[IndexOf(aCell)];
			if (edge == Edge::Unknown)
			{
				const bool isEdge = std::any_of(std::begin(ourDirections), std::end(ourDirections), [&](const Cell& aDirection) {
					const Cell next = Offset(aCell, aDirection);
					return !IsOpen(next) || !Steps(next, { -aDirection.column, -aDirection.row });
				});
				edge = isEdge ? Edge::Yes : Edge::No;
			}
			return edge == Edge::Yes;
		}

		static float Estimate(const Cell& aFrom, const Cell& aTo)
		{
			const int across = std::abs(aFrom.column - aTo.column);
			const int along = std::abs(aFrom.row - aTo.row);
			return static_cast<float>(std::max(across, along)) + (ourDiagonalCost - 1.0f) * static_cast<float>(std::min(across, along));
		}

		static std::vector<Cell> Trace(const std::vector<std::size_t>& someCameFrom, std::size_t anIndex)
		{
			std::vector<Cell> cells;
			for (; anIndex != ourCellCount; anIndex = someCameFrom[anIndex])
			{
				cells.push_back(CellOfIndex(anIndex));
			}
			std::reverse(cells.begin(), cells.end());
			return cells;
		}

		const WalkGridMap& myMap;
		std::vector<bool> myIsOpen;
		mutable std::vector<Edge> myEdges;
	};

	Cell DirectionOf(const Cell& aFrom, const Cell& aTo)
	{
		return { aTo.column - aFrom.column, aTo.row - aFrom.row };
	}

	// The cells where the way turns, and the first cell when the walk must go there first.
	std::vector<Vector3f> Corners(const WalkGridMap& aMap, const std::vector<Cell>& someCells, const bool& aStartsOffTheWay)
	{
		std::vector<Vector3f> corners;
		if (aStartsOffTheWay)
		{
			corners.push_back(aMap.CentreOf(someCells.front()));
		}
		for (std::size_t i = 1; i + 1 < someCells.size(); ++i)
		{
			if (!(DirectionOf(someCells[i - 1], someCells[i]) == DirectionOf(someCells[i], someCells[i + 1])))
			{
				corners.push_back(aMap.CentreOf(someCells[i]));
			}
		}
		return corners;
	}
}

std::optional<std::vector<Vector3f>> FindPath(const WalkGridMap& aMap, const Vector3f& aFrom, const Vector3f& aTo,
	const std::vector<PathBlocker>& someBlockers)
{
	const Planner planner(aMap, someBlockers);
	const std::optional<Cell> start = planner.OpenCellNear(aFrom);
	const std::optional<Cell> goal = planner.OpenCellNear(aTo);
	if (!start || !goal)
	{
		return std::nullopt;
	}
	const std::optional<std::vector<Cell>> cells = planner.Search(*start, *goal);
	if (!cells)
	{
		return std::nullopt;
	}
	std::vector<Vector3f> waypoints = Corners(aMap, *cells, !(WalkGridMap::CellOf(aFrom) == start));
	waypoints.push_back(aTo);
	return waypoints;
}
