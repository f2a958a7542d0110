#pragma once

#include "Game/Engine/Other/Ptr.h"

#include <string>

class GameObject;
class Text;

// "Title": the screen's name in large white lettering near the top of the window, made the menu's
// child.
Ptr<Text> CreateMenuTitle(GameObject& aMenu, const std::string& aTitle);
