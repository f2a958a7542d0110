/*
 * Checks loading and lookup with grid files written to a temporary folder, which becomes the
 * working directory because Load uses a relative path. One test collects the messages of refused
 * files, the other loads a full grid and probes it at its corners, at cell borders and outside.
 */
#include "WalkGridMap.h"

#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <limits>
#include <optional>
#include <stdexcept>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	// Returns the message of the error Load throws, or an empty string when it loads, so a wrongly
	// accepted file fails the caller's search for its name.
	std::string LoadProblem(const TemporaryFolder& aFolder, const std::string& aLevelName)
	{
		const ScopedWorkingDirectory inFolder(aFolder.GetPath());
		try
		{
			WalkGridMap::Load(aLevelName);
		}
		catch (const std::runtime_error& anError)
		{
			return anError.what();
		}
		return {};
	}
}

// The player must not plan on stale or borrowed cells: a grid that is not exactly one byte a cell
// stops it, with the file named.
TEST(WalkGridMap, RefusesAMissingShortOrLongFileNamingIt)
{
	const TemporaryFolder folder;
	folder.Write("Json/Scenes/Short Grid.bin", std::string(12, '\x05'));
	// One byte too many, so a reader that stopped after the last cell without looking further
	// would be caught.
	folder.Write("Json/Scenes/Long Grid.bin", std::string(GridFile::ByteCount + 1, '\x05'));
	const std::string missing = LoadProblem(folder, "Missing");
	EXPECT_NE(missing.find("Json/Scenes/Missing Grid.bin"), std::string::npos) << missing;
	const std::string shortOne = LoadProblem(folder, "Short");
	EXPECT_NE(shortOne.find("Json/Scenes/Short Grid.bin"), std::string::npos) << shortOne;
	EXPECT_NE(shortOne.find("12 bytes"), std::string::npos) << shortOne;
	const std::string longOne = LoadProblem(folder, "Long");
	EXPECT_NE(longOne.find("Json/Scenes/Long Grid.bin"), std::string::npos) << longOne;
}

// Rows run along Z and columns along X from (-5000, -5000); a cell's floor is its byte in tens.
TEST(WalkGridMap, LoadsTheCellsUnderTheirSpots)
{
	GridFile::Cells cells{};
	const auto at = [](const int& aColumn, const int& aRow) { return static_cast<std::size_t>(aRow * GridFile::Side + aColumn); };
	// Each marked cell has its own value, so swapping rows and columns would show: (199, 0) holds
	// 2 and (0, 199) holds 3.
	cells[at(0, 0)] = 1;
	cells[at(199, 0)] = 2;
	cells[at(0, 199)] = 3;
	cells[at(100, 100)] = 4;
	cells[at(101, 100)] = 5;
	std::string bytes(cells.begin(), cells.end());
	const TemporaryFolder folder;
	folder.Write("Json/Scenes/Yard Grid.bin", bytes);
	const ScopedWorkingDirectory inFolder(folder.GetPath());
	const WalkGridMap map = WalkGridMap::Load("Yard");

	// Every comparison with a NaN is false, so the range check has to reject whatever it cannot
	// confirm as inside.
	const float nan = std::numeric_limits<float>::quiet_NaN();
	const struct
	{
		Vector3f spot;
		std::optional<std::uint8_t> cell;
	} spots[] = {
		{ { -5000.0f, 0.0f, -5000.0f }, 1 },
		{ { 4999.0f, 900.0f, -4951.0f }, 2 },
		{ { -4999.0f, 0.0f, 4999.0f }, 3 },
		{ { 0.0f, 0.0f, 0.0f }, 4 },
		{ { 49.9f, 0.0f, 49.9f }, 4 },
		{ { 50.0f, 0.0f, 0.0f }, 5 },
		{ { -0.1f, 0.0f, 0.0f }, 0 },
		{ { 5000.0f, 0.0f, 0.0f }, std::nullopt },
		{ { 0.0f, 0.0f, -5000.1f }, std::nullopt },
		{ { 1.0e30f, 0.0f, 0.0f }, std::nullopt },
		{ { nan, 0.0f, 0.0f }, std::nullopt },
	};
	// The lower border belongs to a cell and the upper one to the next: x = 49.9 falls in column
	// 100, 50 in 101, -0.1 in 99, and 5000 would be column 200, outside.
	for (const auto& [spot, cell] : spots)
	{
		EXPECT_EQ(map.CellAt(spot), cell) << "at (" << spot.x << ", " << spot.z << ")";
	}
	// Byte 5 puts the floor at 50.
	EXPECT_EQ(map.CentreOf({ 101, 100 }), Vector3f(75.0f, 50.0f, 25.0f));
}
