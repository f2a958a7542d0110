#pragma once

#include <gtest/gtest.h>

#include <cstddef>
#include <fstream>
#include <iterator>
#include <string>
#include <utility>
#include <vector>

// The shipped game document with each shipped setting, written as in the file, put in its tuned one.
inline std::string TunedGameDocument(const std::vector<std::pair<std::string, std::string>>& someTunings)
{
	std::ifstream file(std::string(TARNWICK_DATA_DIR) + "/Json/Data/Game.json");
	std::string game{ std::istreambuf_iterator<char>(file), std::istreambuf_iterator<char>() };
	for (const auto& [shipped, tuned] : someTunings)
	{
		const std::size_t at = game.find(shipped);
		if (at == std::string::npos)
		{
			ADD_FAILURE() << "the game document has no " << shipped;
			continue;
		}
		game.replace(at, shipped.size(), tuned);
	}
	return game;
}
