#pragma once

#include "Game/Engine/Other/Ptr.h"

class GameObject;
class Image;

// "Title": the game's title picture over the main menu's and the level select's buttons, made the
// menu's child, at half its pixel size times the menu scale.
Ptr<Image> CreateMenuTitleImage(GameObject& aMenu);
