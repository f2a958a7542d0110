#pragma once

#include <string>

// Each level's sun has a colour of its own; the shadow pass takes it through the scene light's
// hand-over. A level without one keeps the colour it had.
class LevelLight
{
public:
	static void SetColorFor(const std::string& aLevelName);
};
