#pragma once

#include <string>

// What a level select button does when released: "Hub", "Level 1", "Level 2" or "Level 3".
class LevelSelectMenu
{
public:
	// A level is entered as if reached in play: the player walks, the keystones of the levels before
	// it count as collected and those of the levels after it do not, and from the second level on
	// the ranged attack is unlocked. That happens at once; the fade to black follows, then the game
	// scene with the place at its first portal. A place whose document fails its check is refused
	// with the reason on the error stream, and the menu stays as it was.
	static void LoadLevel(const std::string& aLabel);
};
