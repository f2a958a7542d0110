#pragma once

#include "Engine/brin/Engine.h"
#include "Platform/Window/SdlWindow.h"

#include <SDL_events.h>
#include <SDL_video.h>

#include <cstdint>

// Events pushed into the window library's queue as the window manager would, so that they travel the
// game's real window-message path. Main thread, while the engine runs.

// What the window manager does when the player clicks the close box.
inline void CloseTheWindow()
{
	SDL_Event close{};
	close.type = SDL_QUIT;
	SDL_PushEvent(&close);
}

// What the window manager does when the player presses or lets go of a key in the game's window.
inline void PushKey(const SDL_Scancode aScancode, const SDL_Keycode aKey, const bool aDown)
{
	SDL_Event event{};
	event.type = aDown ? SDL_KEYDOWN : SDL_KEYUP;
	event.key.keysym = { aScancode, aKey, KMOD_NONE, 0 };
	event.key.windowID = SDL_GetWindowID(Platform::GetSdlWindow(*Vesk::Engine::GetInstance()->GetHWND()));
	SDL_PushEvent(&event);
}

// What the window manager does when the player presses or lets go of a mouse button (SDL_BUTTON_LEFT
// and the others) over the middle of the game's window.
inline void PushMouseButton(const std::uint8_t aButton, const bool aDown)
{
	SDL_Window* window = Platform::GetSdlWindow(*Vesk::Engine::GetInstance()->GetHWND());
	int width = 0;
	int height = 0;
	SDL_GetWindowSize(window, &width, &height);
	SDL_Event event{};
	event.type = aDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	event.button.windowID = SDL_GetWindowID(window);
	event.button.button = aButton;
	event.button.state = aDown ? SDL_PRESSED : SDL_RELEASED;
	event.button.clicks = 1;
	event.button.x = width / 2;
	event.button.y = height / 2;
	SDL_PushEvent(&event);
}
