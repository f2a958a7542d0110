#pragma once

#include "MirroredFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The game's data with one of the tests' levels (Tests/Data/Levels) in place of a game level's scene
// document and walk grid.
class MountedTestLevel
{
public:
	MountedTestLevel(const std::string& aTestLevel, const std::string& aMountedAs)
	{
		for (const char* file : { ".json", " Grid.bin" })
		{
			myData.Replace("Json/Scenes/" + aMountedAs + file, Read(aTestLevel + file));
		}
	}

	const std::filesystem::path& GetPath() const { return myData.GetPath(); }

private:
	static std::string Read(const std::string& aName)
	{
		std::ifstream file(std::filesystem::path(TARNWICK_TEST_DATA) / "Data/Levels" / aName, std::ios::binary);
		return { std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
	}

	MirroredFolder myData{ TARNWICK_DATA_DIR };
};
