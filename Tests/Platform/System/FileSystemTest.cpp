#include <gtest/gtest.h>

#include "Platform/System/FileSystem.h"
#include "ScopedWorkingDirectory.h"
#include "TemporaryFolder.h"

#include <optional>
#include <string>

namespace
{

	struct FindCase
	{
		std::string request;
		std::optional<std::string> expected;
	};
}

// Windows-authored data names files in any case and with either separator; the tree below has
// both "Shaders" and "shaders", as the game's data does.
class FindFileTest : public testing::Test
{
protected:
	FindFileTest()
	{
		myFolder.Write("Shaders/a.glsl", "a");
		myFolder.Write("Shaders/c.glsl", "upper c");
		myFolder.Write("shaders/b.glsl", "b");
		myFolder.Write("shaders/c.glsl", "lower c");
		myFolder.Write("data/Sprites/error.dds", "error");
		myFolder.Write("Json/Data/Game.json", "{}");
		myFolder.Write("notes.txt", "notes");
	}

	TemporaryFolder myFolder;
	ScopedWorkingDirectory myWorkingDirectory{ myFolder.GetPath() };
};

TEST_F(FindFileTest, FindsTheSpellingOnDiskOrNothing)
{
	const FindCase cases[] = {
		{ "Shaders/a.glsl", "Shaders/a.glsl" },
		{ "Json/Data/Game.json", "Json/Data/Game.json" },
		{ "json\\data\\GAME.JSON", "Json/Data/Game.json" },
		{ "DATA//sprites/ERROR.dds", "data/Sprites/error.dds" },
		// "shaders" is spelled exactly but lacks a.glsl: the other spelling of the folder has it.
		{ "shaders/A.GLSL", "Shaders/a.glsl" },
		{ "Shaders/b.glsl", "shaders/b.glsl" },
		{ "SHADERS\\B.glsl", "shaders/b.glsl" },
		// Both folders hold c.glsl: the exactly spelled one wins, though the other sorts first.
		{ "shaders\\c.glsl", "shaders/c.glsl" },
		{ "Shaders\\C.GLSL", "Shaders/c.glsl" },
		{ "Shaders/missing.glsl", std::nullopt },
		{ "missing.txt", std::nullopt },
		{ "notes.txt/a.glsl", std::nullopt },
		{ "", std::nullopt },
	};
	for (const FindCase& findCase : cases)
	{
		EXPECT_EQ(Platform::FindFile(findCase.request), findCase.expected) << "request " << findCase.request;
	}
}

TEST_F(FindFileTest, ExistingPathIsReturnedAsGiven)
{
	EXPECT_EQ(Platform::FindFile("./shaders/../Shaders/a.glsl"), "./shaders/../Shaders/a.glsl");
	EXPECT_EQ(Platform::FindFile("data/Sprites/"), "data/Sprites/");
}

TEST_F(FindFileTest, AbsolutePathIsMatchedBelowTheRoot)
{
	const std::string folder = myFolder.GetPath().string();
	EXPECT_EQ(Platform::FindFile(folder + "/SHADERS/B.GLSL"), folder + "/shaders/b.glsl");
	EXPECT_EQ(Platform::FindFile(folder + "\\json\\data\\game.json"), folder + "/Json/Data/Game.json");
	EXPECT_EQ(Platform::FindFile(folder + "/nowhere/b.glsl"), std::nullopt);
}
