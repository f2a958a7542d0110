#pragma once

#include "Game/Engine/Other/Ptr.h"

#include <string>

class GameObject;
class Image;
class Text;

// "Title": the game's title picture over the main menu's and the level select's buttons, made the
// menu's child, at half its pixel size times the menu scale.
Ptr<Image> CreateMenuTitle(GameObject& aMenu);

// "Title": the screen's name in large white lettering near the top of the window, made the menu's
// child.
Ptr<Text> CreateMenuTitle(GameObject& aMenu, const std::string& aTitle);
