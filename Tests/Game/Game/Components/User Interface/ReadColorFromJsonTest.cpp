/*
 * Writes a small JSON file to a temporary folder, reads colours from it by slash-separated path,
 * and checks that values of the wrong shape stop on an assertion.
 */
#include "AssertionCatcher.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>

TEST(ReadColorFromJson, ReadsFourNumbersAndStopsOnAnythingElse)
{
	TemporaryFolder folder;
	std::filesystem::create_directories(folder.GetPath() / "Json");
	std::ofstream(folder.GetPath() / "Json/Colors.json")
		<< R"({ "UI": { "Tint": [0.1, 0.2, 0.3, 0.4], "Long": [1, 0, 0, 1, 7] }, "Short": [1, 2, 3], "Word": "red", "Texts": ["a", 1, 1, 1] })";
	ScopedWorkingDirectory workingDirectory(folder.GetPath());
	JsonParser parser;

	const CommonUtilities::Color tint = ReadColorFromJson("Json/Colors", "UI/Tint");
	EXPECT_FLOAT_EQ(tint.r, 0.1f);
	EXPECT_FLOAT_EQ(tint.g, 0.2f);
	EXPECT_FLOAT_EQ(tint.b, 0.3f);
	EXPECT_FLOAT_EQ(tint.a, 0.4f);
	// Extra numbers are ignored: alpha is the 1 at index 3, not the trailing 7.
	EXPECT_FLOAT_EQ(ReadColorFromJson("Json/Colors", "UI/Long").a, 1.0f);

	// Each fails at a different check: index 3 is missing, a string is no array, and the first
	// element is no number.
	EXPECT_ASSERTION(ReadColorFromJson("Json/Colors", "Short"), "index < data_.a.size");
	EXPECT_ASSERTION(ReadColorFromJson("Json/Colors", "Word"), "IsArray()");
	EXPECT_ASSERTION(ReadColorFromJson("Json/Colors", "Texts"), "IsNumber()");
}
