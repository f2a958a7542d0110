#pragma once

#include "Game/Engine/Other/Ptr.h"

class GameObject;
class Image;

// "Tint": a panel over the whole window, made the menu's child, in the tint that "Json/Data/Game"
// gives for the scene it is built in: "UI/MenuTint" in the menu, "UI/GameTint" anywhere else.
Ptr<Image> CreateMenuTint(GameObject& aMenu, const float& aDepth);
