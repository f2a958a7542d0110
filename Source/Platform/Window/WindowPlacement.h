#pragma once

#include "Platform/Window/WindowRegistry.h"

#include <SDL_rect.h>

#include <cstdint>

namespace Platform
{
	// The primary screen in screen coordinates; empty without a display.
	SDL_Rect GetPrimaryScreenBounds();

	// A borderless pop-up that covers the whole primary screen is shown full screen.
	bool IsFullScreen(const WindowState& aState);

	// The SDL flags a new window of this style is created with.
	std::uint32_t GetCreationFlags(const WindowState& aState);

	// Brings the SDL window in line with the state: full screen or framed, size, position, visibility.
	void ApplyPlacement(const WindowState& aState);
}
