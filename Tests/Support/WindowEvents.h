#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Engine/brin/Engine.h"
#include "Engine/brin/EngineCreateParameters.h"
#include "Platform/Window/SdlWindow.h"

#include <SDL_events.h>
#include <SDL_rect.h>
#include <SDL_video.h>

#include <cstdint>

// Events pushed into the window library's queue as the window manager would, so that they travel the
// game's real window-message path. Main thread, while the engine runs. Points are given as the game
// reads the mouse: client pixels from the bottom-left corner, y up.

inline SDL_Window* GetGameWindow()
{
	return Platform::GetSdlWindow(*Vesk::Engine::GetInstance()->GetHWND());
}

// The game window's client area as the window library reports it.
inline Vesk::PixelSize GetClientSize()
{
	int width = 0;
	int height = 0;
	SDL_GetWindowSize(GetGameWindow(), &width, &height);
	return { static_cast<std::uint32_t>(width), static_cast<std::uint32_t>(height) };
}

// The window library counts from the top-left corner, y down.
inline SDL_Point ToWindowPoint(const CommonUtilities::Vector2f& aPosition)
{
	return { static_cast<int>(aPosition.x), static_cast<int>(GetClientSize().height) - static_cast<int>(aPosition.y) };
}

inline CommonUtilities::Vector2f GetWindowMiddle()
{
	const Vesk::PixelSize client = GetClientSize();
	return { static_cast<float>(client.width / 2), static_cast<float>(client.height - client.height / 2) };
}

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
	event.key.windowID = SDL_GetWindowID(GetGameWindow());
	SDL_PushEvent(&event);
}

// What the window manager does when the player moves the mouse to a point of the game's window.
inline void PushMouseMotion(const CommonUtilities::Vector2f& aPosition)
{
	const SDL_Point point = ToWindowPoint(aPosition);
	SDL_Event event{};
	event.type = SDL_MOUSEMOTION;
	event.motion.windowID = SDL_GetWindowID(GetGameWindow());
	event.motion.x = point.x;
	event.motion.y = point.y;
	SDL_PushEvent(&event);
}

// What the window manager does when the player presses or lets go of a mouse button (SDL_BUTTON_LEFT
// and the others) at a point of the game's window. The game follows the pointer through its motion
// only: a click anywhere but where the pointer already is needs PushMouseMotion first.
inline void PushMouseButton(const std::uint8_t aButton, const bool aDown,
	const CommonUtilities::Vector2f& aPosition = GetWindowMiddle())
{
	const SDL_Point point = ToWindowPoint(aPosition);
	SDL_Event event{};
	event.type = aDown ? SDL_MOUSEBUTTONDOWN : SDL_MOUSEBUTTONUP;
	event.button.windowID = SDL_GetWindowID(GetGameWindow());
	event.button.button = aButton;
	event.button.state = aDown ? SDL_PRESSED : SDL_RELEASED;
	event.button.clicks = 1;
	event.button.x = point.x;
	event.button.y = point.y;
	SDL_PushEvent(&event);
}
