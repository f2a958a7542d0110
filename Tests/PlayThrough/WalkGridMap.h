#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Game/Scene Loader/GridFile.h"

#include <cstdint>
#include <optional>
#include <string>

// A level's walk grid as the automated player plans on it: 200 by 200 cells of 50 units over X and Z
// from -5000, each holding its floor's height in tens of units, 0 where nobody stands.
class WalkGridMap
{
public:
	static constexpr int ourSide = GridFile::Side;
	static constexpr float ourCellSize = 50.0f;
	static constexpr float ourReach = 5000.0f;
	static constexpr float ourHeightStep = 10.0f;

	struct Cell
	{
		int column;
		int row;

		bool operator==(const Cell&) const = default;
	};

	// Reads "Json/Scenes/<level name> Grid.bin" below the working directory; throws
	// std::runtime_error naming the file when it is missing or not exactly one byte a cell.
	static WalkGridMap Load(const std::string& aLevelName);

	explicit WalkGridMap(const GridFile::Cells& someCells);

	// The byte of the cell under the spot; nothing outside the grid.
	std::optional<std::uint8_t> CellAt(const CommonUtilities::Vector3f& aSpot) const;

	// The cell under the spot; nothing outside the grid.
	static std::optional<Cell> CellOf(const CommonUtilities::Vector3f& aSpot);
	static bool IsInside(const Cell& aCell);
	// The byte of a cell; 0 outside the grid.
	std::uint8_t ValueOf(const Cell& aCell) const;
	// The middle of the cell at its floor's height.
	CommonUtilities::Vector3f CentreOf(const Cell& aCell) const;

private:
	GridFile::Cells myCells;
};
