#pragma once

#include <string>

// One line of a dialogue: who speaks on which side, and what is said.
struct DialogueLine
{
	bool isLeft = false;
	// The portrait's file name under "Sprites/UI/Dialogue/".
	std::string sprite;
	std::string text;
};
