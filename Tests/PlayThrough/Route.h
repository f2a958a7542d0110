#pragma once

#include <string>

class AutomatedPlayer;

// The play-through in stretches, each starting where the one before it ended, each checking its own
// checkpoints. A stretch that starts from the level select instead copes with finding itself already
// in its level.

// From the logos through the main menu's Play into the hub, until the intro hands over to Walk.
void PlayLogosMenuAndIntro(AutomatedPlayer& aPlayer);
// From the hub into the game's first level and back out by its exit portal.
void PlayLevelOne(AutomatedPlayer& aPlayer);
// The first keystone coming home and the ranged-attack popup; ends standing in Walk in the hub.
void PlayKeystoneHomeAndPopup(AutomatedPlayer& aPlayer);
// From the hub through portal 1, on the virtual pad, and home.
void PlayLevelTwo(AutomatedPlayer& aPlayer);
// From the hub through portal 2, with one pause and continue, and home.
void PlayLevelThree(AutomatedPlayer& aPlayer);
// From the hub into the big portal and its fade to the main menu, at rest.
void PlayBigPortal(AutomatedPlayer& aPlayer);
// The big portal, then Quit.
void PlayBigPortalAndQuit(AutomatedPlayer& aPlayer);

// Past the logos to the main menu, then its level select's button of that label ("Hub", "Level 1",
// ...), until the player walks there.
void PlayFromLevelSelect(AutomatedPlayer& aPlayer, const std::string& aLabel);
