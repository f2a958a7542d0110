#include "Platform/Window/WindowPlacement.h"

#include "Platform/Window/WinUser.h"

#include <SDL.h>

#include <algorithm>

namespace Platform
{
	namespace
	{
		bool HasCaption(DWORD aStyle)
		{
			// An overlapped window always has one on Windows, whatever its caption bits say.
			return (aStyle & WS_CAPTION) == WS_CAPTION || (aStyle & WS_POPUP) == 0;
		}
	}

	SDL_Rect GetPrimaryScreenBounds()
	{
		SDL_Rect bounds{};
		if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDisplayBounds(0, &bounds) != 0)
		{
			return SDL_Rect{};
		}
		return bounds;
	}

	bool IsFullScreen(const WindowState& aState)
	{
		const SDL_Rect screen = GetPrimaryScreenBounds();
		return (aState.style & WS_POPUP) != 0 && !HasCaption(aState.style) && screen.w > 0 && aState.x <= screen.x &&
			aState.y <= screen.y && aState.x + aState.width >= screen.x + screen.w &&
			aState.y + aState.height >= screen.y + screen.h;
	}

	std::uint32_t GetCreationFlags(const WindowState& aState)
	{
		// Some video drivers cannot change these afterwards, so the window starts with them right.
		std::uint32_t flags = SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN;
		flags |= HasCaption(aState.style) ? 0 : SDL_WINDOW_BORDERLESS;
		flags |= (aState.style & WS_THICKFRAME) != 0 ? SDL_WINDOW_RESIZABLE : 0;
		return flags;
	}

	void ApplyPlacement(const WindowState& aState)
	{
		SDL_Window* window = aState.sdlWindow;
		if (IsFullScreen(aState))
		{
			// Full screen is a request to the window manager; on a display without one nobody acts on
			// it, so the window covers the screen itself first.
			const SDL_Rect screen = GetPrimaryScreenBounds();
			SDL_SetWindowPosition(window, screen.x, screen.y);
			SDL_SetWindowSize(window, screen.w, screen.h);
			SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
		}
		else
		{
			SDL_SetWindowFullscreen(window, 0);
			SDL_SetWindowBordered(window, HasCaption(aState.style) ? SDL_TRUE : SDL_FALSE);
			SDL_SetWindowResizable(window, (aState.style & WS_THICKFRAME) != 0 ? SDL_TRUE : SDL_FALSE);
			SDL_SetWindowSize(window, std::max(aState.width, 1), std::max(aState.height, 1));
			SDL_SetWindowPosition(window, aState.x, aState.y);
		}
		if ((aState.style & WS_VISIBLE) != 0)
		{
			SDL_ShowWindow(window);
		}
		else
		{
			SDL_HideWindow(window);
		}
	}
}
