#pragma once

#include "Game/Game/Scene Loader/GridFile.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

// The walk grid of the level being played, loaded with its scene document and shown only while the
// debug drawing (F2) is on: each cell outlined at its height over the level's ground plane. Cells
// are 50 by 50 units; the grid covers X and Z from -5000 to 5000, cell (0, 0) at -X, -Z.
class Grid
{
public:
	// Reads "Json/Scenes/<level name> Grid.bin" over cleared cells. A missing file leaves an empty
	// grid, and a file of the wrong size keeps what it held; both are reported on the error stream.
	static void Load(const std::string& aLevelName);
	// Frees the grid and ends its drawing; nothing when no grid is loaded.
	static void Unload();
	// The cell's byte (0 is no cell); nothing, with a console message, outside 0 to 199, and
	// nothing while no grid is loaded.
	static std::optional<std::uint8_t> GetCell(const int& aColumn, const int& aRow);

	// The draw callback: the grid's bounds, then every cell's outline.
	void DebugDraw() const;

private:
	static std::unique_ptr<Grid> ourInstance;

	GridFile::Cells myCells{};
	std::uint32_t myDrawCallbackId = 0;
};
