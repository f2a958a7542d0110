/*
 * Loads a level's grid and converts between world positions and cells. Load throws on any problem
 * the reader reports, so a map is built only from cells that were read in full. A lookup by
 * position goes through CellOf and then ValueOf, while CentreOf goes back from a cell to a
 * position and takes its height from ValueOf too.
 */
#include "WalkGridMap.h"

#include <cmath>
#include <fstream>
#include <stdexcept>

WalkGridMap WalkGridMap::Load(const std::string& aLevelName)
{
	const std::string name = "Json/Scenes/" + aLevelName + " Grid.bin";
	std::ifstream file(name, std::ios::binary);
	if (!file.is_open())
	{
		throw std::runtime_error("Walk grid \"" + name + "\" cannot be read");
	}
	GridFile::Cells cells{};
	const std::string problem = GridFile::Read(file, cells);
	if (!problem.empty())
	{
		throw std::runtime_error("Walk grid \"" + name + "\" " + problem);
	}
	return WalkGridMap(cells);
}

WalkGridMap::WalkGridMap(const GridFile::Cells& someCells) : myCells(someCells)
{
}

std::optional<std::uint8_t> WalkGridMap::CellAt(const CommonUtilities::Vector3f& aSpot) const
{
	const std::optional<Cell> cell = CellOf(aSpot);
	if (!cell)
	{
		return std::nullopt;
	}
	return ValueOf(*cell);
}

std::optional<WalkGridMap::Cell> WalkGridMap::CellOf(const CommonUtilities::Vector3f& aSpot)
{
	// Floor rather than a plain cast, which rounds towards zero: x = -5000.1 gives about -0.002,
	// which a cast would turn into column 0.
	const float column = std::floor((aSpot.x + ourReach) / ourCellSize);
	const float row = std::floor((aSpot.z + ourReach) / ourCellSize);
	// Compared as floats first: a spot far away (or not a number) must not overflow the conversion.
	if (!(column >= 0.0f && column < ourSide && row >= 0.0f && row < ourSide))
	{
		return std::nullopt;
	}
	return Cell{ static_cast<int>(column), static_cast<int>(row) };
}

bool WalkGridMap::IsInside(const Cell& aCell)
{
	return aCell.column >= 0 && aCell.column < ourSide && aCell.row >= 0 && aCell.row < ourSide;
}

std::uint8_t WalkGridMap::ValueOf(const Cell& aCell) const
{
	// Row by row: column 101 of row 100 is byte 100 * 200 + 101 = 20101.
	return IsInside(aCell) ? myCells[static_cast<std::size_t>(aCell.row * ourSide + aCell.column)] : 0;
}

CommonUtilities::Vector3f WalkGridMap::CentreOf(const Cell& aCell) const
{
	// The half moves from the cell's corner to its middle: column 101 gives 101.5 * 50 - 5000 =
	// 75.
	return { (static_cast<float>(aCell.column) + 0.5f) * ourCellSize - ourReach, static_cast<float>(ValueOf(aCell)) * ourHeightStep,
		(static_cast<float>(aCell.row) + 0.5f) * ourCellSize - ourReach };
}
