#pragma once

#include "Platform/Window/WinTypes.h"

struct SDL_Window;

// What the other platform layers need of the windows below the Win32-shaped interface.
namespace Platform
{
	// Starts SDL's video subsystem on the first call (which makes the calling thread the one that
	// owns the windows); later calls report the first call's result. Without a display it reports
	// the cause on the error stream once and answers false.
	bool InitVideo();

	// The SDL window behind a live window handle (created with SDL_WINDOW_OPENGL), or null. A
	// destroyed window is hidden, but its SDL window stays alive until the process ends, so a GL
	// context made on it stays valid until its owner deletes it.
	SDL_Window* GetSdlWindow(HWND aWindow);
}
