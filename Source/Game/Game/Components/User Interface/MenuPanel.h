#pragma once

#include "Game/Engine/Other/Ptr.h"

class GameObject;
class Image;

// "Panel": the stone panel that carries the pause buttons and the option rows, in the middle of the
// window at its texture's pixel size, made the menu's child.
Ptr<Image> CreateMenuPanel(GameObject& aMenu);
