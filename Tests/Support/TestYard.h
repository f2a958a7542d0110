#pragma once

#include "MountedTestLevel.h"

// The game's data with the tests' yard in place of the hub: a wide floor at 1200, open on +X and +Z,
// on which the menu's Play puts the player at (0, 1200, 0), its portal 0 behind it.
class TestYard : public MountedTestLevel
{
public:
	TestYard()
		: MountedTestLevel("Test Yard", "Hub")
	{
	}
};
