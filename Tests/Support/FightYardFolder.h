#pragma once

#include "FightYard.h"
#include "MountedTestLevel.h"

#include <string>

// The game's data with the fight yard in place of one level's scene document and walk grid. Under
// "Level 1" (the default) its keystone counts as that level's; under its own name, a keystone sets
// no progress and is gone at once.
class FightYardFolder : public MountedTestLevel
{
public:
	explicit FightYardFolder(const std::string& aLevelName = "Level 1")
		: MountedTestLevel(FightYard::ourName, aLevelName)
	{
	}
};
