#pragma once

#include "MirroredFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The game's data with the tests' yard in place of the hub: a wide floor at 1200, open on +X and +Z,
// on which the menu's Play puts the player at (0, 1200, 0), its portal 0 behind it.
class TestYard
{
public:
	TestYard()
	{
		for (const char* file : { ".json", " Grid.bin" })
		{
			myData.Replace(std::string("Json/Scenes/Hub") + file, Read(std::string("Test Yard") + file));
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
