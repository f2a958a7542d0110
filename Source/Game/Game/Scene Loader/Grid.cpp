/*
 * Owns the walk grid of the loaded level and draws it. Load fills the cells from the level's file
 * and subscribes the drawing, GetCell answers lookups, and Unload undoes both. They share the
 * single instance, which is null while no grid is loaded.
 */
#include "Game/Game/Scene Loader/Grid.h"

#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Other/Debugger.h"

#include <fstream>
#include <iostream>

using CommonUtilities::Color;
using CommonUtilities::Vector3f;

std::unique_ptr<Grid> Grid::ourInstance;

namespace
{
	constexpr float ourCellSize = 50.0f;
	// Half the grid's width: 200 cells of 50 units make 10000. It has to change together with the
	// cell size and GridFile::Side.
	constexpr float ourReach = 5000.0f;
	// A cell of value v lies at height v * 10.
	constexpr float ourHeightStep = 10.0f;
	const Color ourBoundsColor(0.0f, 0.2f, 1.0f, 1.0f);
	const Color ourCellColor(0.0f, 0.8f, 0.0f, 1.0f);
	// Lifts the outline just above the cell's height, so that it shows over a floor at that height.
	constexpr float ourOutlineLift = 0.1f;
	// The largest value a cell's byte can hold; it puts the top of the drawn bounds at 255 * 10 =
	// 2550.
	constexpr float ourHighestCell = 255.0f;

	void ReadCells(const std::string& aLevelName, GridFile::Cells& someCells)
	{
		const std::string name = "Json/Scenes/" + aLevelName + " Grid.bin";
		const std::optional<std::string> path = Vesk::FindAssetPath(name);
		std::ifstream file;
		// A path that is not found leaves the stream closed, so it ends in the same branch as a
		// file that cannot be opened.
		if (path)
		{
			file.open(*path, std::ios::binary);
		}
		if (!file.is_open())
		{
			// GridFile::Read, which clears the cells itself, is not reached here; without this a
			// second load would keep the former level's cells.
			someCells.fill(0);
			std::cerr << "Walk grid \"" << name << "\" cannot be read: the level has no grid" << std::endl;
			return;
		}
		const std::string problem = GridFile::Read(file, someCells);
		if (!problem.empty())
		{
			std::cerr << "Walk grid \"" << name << "\" " << problem << std::endl;
		}
	}
}

void Grid::Load(const std::string& aLevelName)
{
	if (ourInstance)
	{
		// A load without an unload in between keeps one drawing, not one bound to each load.
		Debugger::GetDrawCallbacks().Unsubscribe(ourInstance->myDrawCallbackId);
	}
	else
	{
		ourInstance = std::make_unique<Grid>();
	}
	ReadCells(aLevelName, ourInstance->myCells);
	// The subscription is made with a raw pointer to the instance; the id is kept because it is
	// needed to end it.
	ourInstance->myDrawCallbackId = Debugger::GetDrawCallbacks().Subscribe(ourInstance.get(), &Grid::DebugDraw);
}

void Grid::Unload()
{
	if (!ourInstance)
	{
		return;
	}
	// Must come before the reset, or the callback would be left pointing at a freed grid.
	Debugger::GetDrawCallbacks().Unsubscribe(ourInstance->myDrawCallbackId);
	ourInstance.reset();
}

std::optional<std::uint8_t> Grid::GetCell(const int& aColumn, const int& aRow)
{
	// Tested before the instance, so a bad index is reported even while no grid is loaded.
	if (aColumn < 0 || aColumn >= GridFile::Side || aRow < 0 || aRow >= GridFile::Side)
	{
		std::cout << "You have tried to access a cell outside the grid" << std::endl;
		return std::nullopt;
	}
	if (!ourInstance)
	{
		return std::nullopt;
	}
	// Rows lie one after another: column 3 of row 2 is byte 2 * 200 + 3 = 403.
	return ourInstance->myCells[static_cast<std::size_t>(aRow * GridFile::Side + aColumn)];
}

void Grid::DebugDraw() const
{
	Debugger::DrawAABB({ -ourReach, 0.0f, -ourReach }, { ourReach, ourHighestCell * ourHeightStep, ourReach }, ourBoundsColor,
		false);
	for (int row = 0; row < GridFile::Side; ++row)
	{
		for (int column = 0; column < GridFile::Side; ++column)
		{
			const std::uint8_t value = myCells[static_cast<std::size_t>(row * GridFile::Side + column)];
			if (value == 0)
			{
				continue;
			}
			// Column 100 runs from x = 0 to 50, and a cell of value 3 is outlined at y = 30.1.
			const float x0 = static_cast<float>(column) * ourCellSize - ourReach;
			const float z0 = static_cast<float>(row) * ourCellSize - ourReach;
			const float x1 = x0 + ourCellSize;
			const float z1 = z0 + ourCellSize;
			const float y = static_cast<float>(value) * ourHeightStep + ourOutlineLift;
			Debugger::DrawLine3D({ x0, y, z0 }, { x1, y, z0 }, ourCellColor);
			Debugger::DrawLine3D({ x0, y, z0 }, { x0, y, z1 }, ourCellColor);
			Debugger::DrawLine3D({ x1, y, z1 }, { x1, y, z0 }, ourCellColor);
			Debugger::DrawLine3D({ x1, y, z1 }, { x0, y, z1 }, ourCellColor);
		}
	}
}
