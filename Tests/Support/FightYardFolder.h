#pragma once

#include "FightYard.h"
#include "MirroredFolder.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

// The game's data with the fight yard in place of one level's scene document and walk grid. Under
// "Level 1" (the default) its keystone counts as that level's; under its own name, a keystone sets
// no progress and is gone at once.
class FightYardFolder
{
public:
	explicit FightYardFolder(const std::string& aLevelName = "Level 1")
	{
		for (const char* file : { ".json", " Grid.bin" })
		{
			myData.Replace("Json/Scenes/" + aLevelName + file, Read(std::string(FightYard::ourName) + file));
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
