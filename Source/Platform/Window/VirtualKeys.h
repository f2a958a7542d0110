#pragma once

#include <SDL_keyboard.h>

namespace Platform
{
	// The Windows virtual-key code of a key, 0 for a key that has none. As on Windows, letters and
	// punctuation follow the keyboard layout, the top row gives digits on every layout, and the other
	// keys follow their position. Left and right modifiers give the generic code (VK_SHIFT,
	// VK_CONTROL, VK_MENU).
	int GetVirtualKey(const SDL_Keysym& aKey);
}
