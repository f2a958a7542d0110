#pragma once

#include "CommonUtilities/Math/Vector2.h"

// The window size the menus are laid out for, in pixels: the windowed size asked for, or the desktop
// in full screen. Read once when a menu is built; a change of size rebuilds the menu.
CommonUtilities::Vector2f MenuWindowSize();

// How large the main menu and the level select are drawn: in proportion to a 1080-line window, but
// never below half nor above full size, so that they stay readable on small windows and do not grow
// on large ones.
float MenuScale(const float& aHeight);
