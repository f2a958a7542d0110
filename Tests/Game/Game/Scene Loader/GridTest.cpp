/*
 * Whole, damaged and missing grid files are loaded from a temporary folder and checked through
 * cell lookup, the reported text and the debug lines. A byte's index is row * 200 + column, and
 * its value is the cell's height in steps of 10, with 0 for an empty cell. The grid and the asset
 * paths are shared by the whole program, so the fixture redirects the paths before a test and
 * unloads the grid and restores the paths after it.
 */
#include <gtest/gtest.h>

#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Game/Scene Loader/Grid.h"
#include "TemporaryFolder.h"

#include <cstddef>
#include <string>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr std::size_t ourFileSize = 40000;

	// Indices must lie below aSize, as operator[] does not check them; of two values for one index
	// the later stays.
	std::string GridBytes(const std::vector<std::pair<std::size_t, unsigned char>>& someCells, const std::size_t& aSize = ourFileSize)
	{
		std::string bytes(aSize, '\0');
		for (const auto& [index, value] : someCells)
		{
			bytes[index] = static_cast<char>(value);
		}
		return bytes;
	}

	bool Near(const Vector3f& aLeft, const Vector3f& aRight)
	{
		return std::abs(aLeft.x - aRight.x) < 1e-3f && std::abs(aLeft.y - aRight.y) < 1e-3f &&
			std::abs(aLeft.z - aRight.z) < 1e-3f;
	}


	// The edges of the box around the grid. They are drawn before the cells, so the cells' lines
	// start at this index.
	constexpr std::size_t ourBoundsLines = 12;
}

// Grid files in a folder of the test's own, found as the game finds its assets; the debug
// drawing on, and what one raise of the draw callbacks drew read back from the render buffer.
class GridTest : public testing::Test
{
protected:
	GridTest() : mySavedAssetPaths(Vesk::ourAssetPaths)
	{
		Vesk::ourAssetPaths = Vesk::AssetPaths();
		Vesk::ourAssetPaths.engineAbsolute = myFolder.GetPath().string() + "/";
		myDebugger.ToggleDrawMode();
	}

	~GridTest() override
	{
		// Runs while the buffer and the debugger still exist, since members are destroyed after
		// this body. After a test that unloads by itself this is a repeated call, which Unload has
		// to accept.
		Grid::Unload();
		Vesk::ourAssetPaths = mySavedAssetPaths;
	}

	void WriteGrid(const std::string& aLevelName, const std::string& aBytes)
	{
		myFolder.Write("Json/Scenes/" + aLevelName + " Grid.bin", aBytes);
	}

	std::string LoadReporting(const std::string& aLevelName)
	{
		testing::internal::CaptureStderr();
		Grid::Load(aLevelName);
		return testing::internal::GetCapturedStderr();
	}

	// Raising the callbacks writes the lines and the swap makes them readable, so the order
	// matters. The result is a copy that later swaps do not change, and it holds no lines from an
	// earlier raise.
	std::vector<LineCommand> Draw()
	{
		Debugger::GetDrawCallbacks().Raise();
		myBuffer.Swap();
		return RenderBuffer::GetLines3D();
	}

	TemporaryFolder myFolder;
	RenderBuffer myBuffer;
	Debugger myDebugger;

private:
	Vesk::AssetPaths mySavedAssetPaths;
};

TEST_F(GridTest, CellsAreOutlinedAtTheirHeightOverTheirSquare)
{
	struct Case
	{
		const char* name;
		std::vector<std::pair<std::size_t, unsigned char>> cells;
		std::vector<std::pair<Vector3f, Vector3f>> outline;
	};
	// Cells are 50 wide, counted from -5000, and outlined 0.1 above their height. Byte 201 is row
	// 1, column 1: x and z run from -5000 + 50 = -4950 to -4900, and 255 * 10 + 0.1 gives 2550.1.
	const Case cases[] = {
		{ "no cells: the bounds only", {}, {} },
		{ "byte 0 at height 1: the -X, -Z corner", { { 0, 1 } },
			{ { { -5000, 10.1f, -5000 }, { -4950, 10.1f, -5000 } }, { { -5000, 10.1f, -5000 }, { -5000, 10.1f, -4950 } },
				{ { -4950, 10.1f, -4950 }, { -4950, 10.1f, -5000 } }, { { -4950, 10.1f, -4950 }, { -5000, 10.1f, -4950 } } } },
		{ "byte 201 at the top height: row 1, column 1", { { 201, 255 } },
			{ { { -4950, 2550.1f, -4950 }, { -4900, 2550.1f, -4950 } }, { { -4950, 2550.1f, -4950 }, { -4950, 2550.1f, -4900 } },
				{ { -4900, 2550.1f, -4900 }, { -4900, 2550.1f, -4950 } }, { { -4900, 2550.1f, -4900 }, { -4950, 2550.1f, -4900 } } } },
		{ "the last byte: the +X, +Z corner; rows run along Z", { { 39999, 120 } },
			{ { { 4950, 1200.1f, 4950 }, { 5000, 1200.1f, 4950 } }, { { 4950, 1200.1f, 4950 }, { 4950, 1200.1f, 5000 } },
				{ { 5000, 1200.1f, 5000 }, { 5000, 1200.1f, 4950 } }, { { 5000, 1200.1f, 5000 }, { 4950, 1200.1f, 5000 } } } },
	};
	for (const Case& testCase : cases)
	{
		WriteGrid("Drawn", GridBytes(testCase.cells));
		EXPECT_EQ(LoadReporting("Drawn"), "") << testCase.name;
		const std::vector<LineCommand> lines = Draw();
		ASSERT_EQ(lines.size(), ourBoundsLines + testCase.outline.size()) << testCase.name;
		EXPECT_TRUE(Near(lines[0].myFromPosition, { -5000, 0, -5000 })) << testCase.name;
		EXPECT_TRUE(Near(lines[0].myToPosition, { 5000, 0, -5000 })) << testCase.name;
		EXPECT_TRUE(Near(lines[ourBoundsLines - 1].myToPosition, { 5000, 2550, 5000 })) << testCase.name;
		EXPECT_EQ(lines[0].myColor.b, 1.0f);
		for (std::size_t index = 0; index < testCase.outline.size(); ++index)
		{
			const LineCommand& line = lines[ourBoundsLines + index];
			EXPECT_TRUE(Near(line.myFromPosition, testCase.outline[index].first) && Near(line.myToPosition, testCase.outline[index].second))
				<< testCase.name << ", side " << index;
			EXPECT_EQ(line.myColor.g, 0.8f) << testCase.name;
		}
		Grid::Unload();
	}
}

TEST_F(GridTest, LookupGivesTheFileByteAndNothingOutsideTheGrid)
{
	WriteGrid("Looked Up", GridBytes({ { 0, 7 }, { 201, 255 }, { 199 * 200 + 3, 42 } }));
	Grid::Load("Looked Up");
	EXPECT_EQ(Grid::GetCell(0, 0), 7);
	EXPECT_EQ(Grid::GetCell(1, 1), 255);
	EXPECT_EQ(Grid::GetCell(3, 199), 42);
	// The same numbers swapped reach byte 3 * 200 + 199 = 799, which is empty, so mixing up column
	// and row would show.
	EXPECT_EQ(Grid::GetCell(199, 3), 0);

	// Column 200 in row 0 would give index 200, a real byte of row 1, so a check of the index
	// alone would let it through. The first pair sets the element type for the braces after it.
	for (const auto& [column, row] : { std::pair{ -1, 0 }, { 0, -1 }, { 200, 0 }, { 0, 200 } })
	{
		testing::internal::CaptureStdout();
		EXPECT_EQ(Grid::GetCell(column, row), std::nullopt) << column << ", " << row;
		EXPECT_EQ(testing::internal::GetCapturedStdout(), "You have tried to access a cell outside the grid\n");
	}
}

TEST_F(GridTest, FilesOfTheWrongSizeAreReportedAndNeverLeaveTheLastLevelsCells)
{
	struct Case
	{
		const char* name;
		std::string bytes;
		const char* report;
		unsigned char firstCell;
		unsigned char lastCell;
	};
	const Case cases[] = {
		{ "empty", "", "holds 0 bytes, not 40000", 0, 0 },
		{ "short: the bytes it has, the rest empty", GridBytes({ { 0, 3 } }, 5), "holds 5 bytes, not 40000", 3, 0 },
		{ "long: its first 40000 bytes", GridBytes({ { 0, 4 }, { 39999, 5 } }, 40001), "holds more than 40000 bytes", 4, 5 },
	};
	for (const Case& testCase : cases)
	{
		// The level played before it filled every cell.
		WriteGrid("Previous", std::string(ourFileSize, '\x09'));
		// Left loaded on purpose, so that the damaged file has to replace a grid full of nines.
		Grid::Load("Previous");
		WriteGrid("Damaged", testCase.bytes);
		const std::string report = LoadReporting("Damaged");
		EXPECT_NE(report.find("\"Json/Scenes/Damaged Grid.bin\" " + std::string(testCase.report)), std::string::npos)
			<< testCase.name << ": " << report;
		EXPECT_EQ(Grid::GetCell(0, 0), testCase.firstCell) << testCase.name;
		EXPECT_EQ(Grid::GetCell(199, 199), testCase.lastCell) << testCase.name;
		// Byte 20100 lies beyond the short file and is zero in the long one, so 0 shows that the
		// old 9 is gone.
		EXPECT_EQ(Grid::GetCell(100, 100), 0) << testCase.name;
		Grid::Unload();
	}
}

TEST_F(GridTest, AMissingFileGivesAnEmptyGridNeverTheErrorTexture)
{
	// The missing-asset picture sits where a missing asset resolves to; its bytes are no grid.
	myFolder.Write("Sprites/error.dds", std::string(ourFileSize, '\x01'));
	WriteGrid("Previous", std::string(ourFileSize, '\x09'));
	Grid::Load("Previous");

	const std::string report = LoadReporting("Nowhere");
	EXPECT_NE(report.find("Walk grid \"Json/Scenes/Nowhere Grid.bin\" cannot be read"), std::string::npos) << report;
	// A 9 would come from Previous and a 1 from the picture, which is exactly as large as a grid
	// and would pass a check of its size.
	EXPECT_EQ(Grid::GetCell(0, 0), 0);
	EXPECT_EQ(Draw().size(), ourBoundsLines);
}

TEST_F(GridTest, OneDrawingAtMostAndNoneAfterUnloadWhileOtherSubscribersKeepTheirOrder)
{
	std::vector<std::string> calls;
	const std::uint32_t before = Debugger::GetDrawCallbacks().SubscribeLambda([&] { calls.push_back("before"); });
	WriteGrid("One", GridBytes({ { 0, 1 } }));
	WriteGrid("Two", GridBytes({ { 1, 2 }, { 2, 2 } }));

	Grid::Load("One");
	Debugger::GetDrawCallbacks().SubscribeLambda([&] { calls.push_back("after"); });
	Grid::Load("Two");
	// Two cells with four sides each; a drawing still subscribed from the first load would add
	// lines of its own.
	EXPECT_EQ(Draw().size(), ourBoundsLines + 8) << "the second load draws its own cells, once";

	Grid::Unload();
	EXPECT_TRUE(Draw().empty());
	// One pair from each of the two draws: replacing and removing the grid's callback neither
	// drops nor reorders the others.
	EXPECT_EQ(calls, (std::vector<std::string>{ "before", "after", "before", "after" }));

	Grid::Unload();
	// Nothing rather than 0: without a loaded grid even a cell within range has no value.
	EXPECT_EQ(Grid::GetCell(0, 0), std::nullopt);
	Debugger::GetDrawCallbacks().Unsubscribe(before);
	calls.clear();
	EXPECT_TRUE(Draw().empty());
	EXPECT_EQ(calls, std::vector<std::string>{ "after" });
}
