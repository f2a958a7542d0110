/*
 * Carries out the window calls on top of SDL. A call that changes an existing window edits its
 * stored state inside WindowRegistry::Modify, copies out what it needs, and only then calls SDL or
 * the window's procedure: the registry's mutex is not recursive, and the procedure may call back
 * into these functions. The rectangle getters answer from the stored state without asking SDL. A
 * style written by SetWindowLongPtrW is only recorded; the next SetWindowPos puts it into effect.
 */
#include "Platform/Window/WinUser.h"

#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WideText.h"
#include "Platform/Window/WindowClasses.h"
#include "Platform/Window/WindowPlacement.h"
#include "Platform/Window/WindowProcedure.h"
#include "Platform/Window/WindowRegistry.h"

#include <SDL_video.h>

#include <algorithm>
#include <cstdio>

namespace
{
	// Width goes in the low word and height in the high word, 16 bits each: 1280 by 720 packs to
	// 0x02D00500.
	LPARAM PackSize(int aWidth, int aHeight)
	{
		return MAKELPARAM(static_cast<WORD>(aWidth), static_cast<WORD>(aHeight));
	}

	void SendSize(HWND aWindow, int aWidth, int aHeight)
	{
		Platform::CallWindowProcedure(aWindow, WM_SIZE, SIZE_RESTORED, PackSize(aWidth, aHeight));
	}

	// Going through the signed LONG extends bit 31, so a style with WS_POPUP comes back as a
	// negative number. Casting the result to DWORD gives the same style bits again.
	LONG_PTR FromStyle(DWORD aStyle)
	{
		return static_cast<LONG_PTR>(static_cast<LONG>(aStyle));
	}
}

ATOM RegisterClassExW(const WNDCLASSEXW* aClass)
{
	return aClass != nullptr ? Platform::WindowClasses::Register(*aClass) : ATOM{ 0 };
}

HWND CreateWindowExW(DWORD anExStyle, LPCWSTR aClassName, LPCWSTR aWindowName, DWORD aStyle, int anX, int aY,
	int aWidth, int aHeight, HWND, HMENU, HINSTANCE, void*)
{
	if (!Platform::InitVideo())
	{
		return nullptr;
	}
	// A null name or an integer atom must not reach Find, which would build a wstring by reading
	// characters at that pointer.
	const std::optional<Platform::WindowClasses::Class> windowClass =
		aClassName != nullptr && !IS_INTRESOURCE(aClassName) ? Platform::WindowClasses::Find(aClassName) : std::nullopt;
	if (!windowClass)
	{
		std::fprintf(stderr, "Cannot create the window: its window class is not registered.\n");
		return nullptr;
	}

	Platform::WindowState state;
	state.procedure = windowClass->procedure;
	state.style = aStyle;
	state.exStyle = anExStyle;
	// placedStyle is the style last put into effect. Starting it equal to style keeps the first
	// SetWindowPos from seeing a mode change that nobody made.
	state.placedStyle = aStyle;
	state.x = anX;
	state.y = aY;
	state.width = std::max(aWidth, 0);
	state.height = std::max(aHeight, 0);
	// The stored size may be 0, but SDL is asked for at least one pixel each way.
	state.sdlWindow = SDL_CreateWindow(Platform::WideToUtf8(aWindowName).c_str(), anX, aY, std::max(aWidth, 1),
		std::max(aHeight, 1), Platform::GetCreationFlags(state));
	if (state.sdlWindow == nullptr)
	{
		std::fprintf(stderr, "Cannot create the window: %s\n", SDL_GetError());
		return nullptr;
	}
	state.sdlWindowId = SDL_GetWindowID(state.sdlWindow);

	// Registration comes before SendSize because CallWindowProcedure finds the procedure through
	// the handle; an unregistered window would miss its first WM_SIZE. The procedure therefore
	// runs before the caller has the returned handle.
	const HWND window = Platform::WindowRegistry::Add(state);
	Platform::ApplyPlacement(state);
	if (windowClass->cursor != nullptr)
	{
		SetCursor(windowClass->cursor);
	}
	SendSize(window, state.width, state.height);
	return window;
}

BOOL DestroyWindow(HWND aWindow)
{
	bool alreadyDestroying = false;
	// The flag is tested and set under one lock, so a second DestroyWindow, even one made by the
	// procedure while it handles WM_DESTROY, returns FALSE instead of recursing.
	const bool live = Platform::WindowRegistry::Modify(aWindow, [&](Platform::WindowState& aState)
		{
			alreadyDestroying = aState.destroying;
			aState.destroying = true;
		});
	if (!live || alreadyDestroying)
	{
		return FALSE;
	}
	// The window stays registered during WM_DESTROY, so the procedure can still read its user data
	// and rectangle. The handle goes dead only with Remove.
	Platform::CallWindowProcedure(aWindow, WM_DESTROY, 0, 0);
	if (const std::optional<Platform::WindowState> state = Platform::WindowRegistry::Remove(aWindow))
	{
		// Hidden, not destroyed: a GL context made on it must stay valid until its owner deletes it.
		SDL_HideWindow(state->sdlWindow);
	}
	return TRUE;
}

LRESULT DefWindowProcW(HWND aWindow, UINT aMessage, WPARAM, LPARAM)
{
	if (aMessage == WM_CLOSE)
	{
		DestroyWindow(aWindow);
	}
	return 0;
}

BOOL ShowWindow(HWND aWindow, int aCommand)
{
	bool wasVisible = false;
	SDL_Window* sdlWindow = nullptr;
	const bool live = Platform::WindowRegistry::Modify(aWindow, [&](Platform::WindowState& aState)
		{
			// Read before the style changes, because the return value tells whether the window was
			// visible earlier, not whether the call worked.
			wasVisible = (aState.style & WS_VISIBLE) != 0;
			aState.style = aCommand == SW_HIDE ? (aState.style & ~WS_VISIBLE) : (aState.style | WS_VISIBLE);
			sdlWindow = aState.sdlWindow;
		});
	if (!live)
	{
		return FALSE;
	}
	if (aCommand == SW_HIDE)
	{
		SDL_HideWindow(sdlWindow);
	}
	else
	{
		SDL_ShowWindow(sdlWindow);
	}
	return wasVisible ? TRUE : FALSE;
}

BOOL SetWindowPos(HWND aWindow, HWND, int anX, int aY, int aWidth, int aHeight, UINT aFlags)
{
	std::optional<Platform::WindowState> placed;
	bool modeChanged = false;
	// placed is filled only when the handle is live, so it doubles as the success test below.
	Platform::WindowRegistry::Modify(aWindow, [&](Platform::WindowState& aState)
		{
			if ((aFlags & SWP_NOMOVE) == 0)
			{
				aState.x = anX;
				aState.y = aY;
			}
			if ((aFlags & SWP_NOSIZE) == 0)
			{
				aState.width = std::max(aWidth, 0);
				aState.height = std::max(aHeight, 0);
			}
			if ((aFlags & SWP_SHOWWINDOW) != 0)
			{
				aState.style |= WS_VISIBLE;
			}
			if ((aFlags & SWP_HIDEWINDOW) != 0)
			{
				aState.style &= ~WS_VISIBLE;
			}
			// Visibility is masked out, so showing or hiding alone is no mode change. Example:
			// SetWindowLongPtrW swaps WS_OVERLAPPEDWINDOW for WS_POPUP, and a following
			// SetWindowPos with SWP_NOSIZE still sends WM_SIZE because the styles differ.
			modeChanged = (aState.style & ~WS_VISIBLE) != (aState.placedStyle & ~WS_VISIBLE);
			aState.placedStyle = aState.style;
			placed = aState;
		});
	if (!placed)
	{
		return FALSE;
	}
	Platform::ApplyPlacement(*placed);
	// Sent at once, whenever SDL gets round to reporting the new size: the engine must hear of every
	// mode change, even one that keeps the size.
	if ((aFlags & SWP_NOSIZE) == 0 || (aFlags & SWP_FRAMECHANGED) != 0 || modeChanged)
	{
		SendSize(aWindow, placed->width, placed->height);
	}
	return TRUE;
}

BOOL GetWindowRect(HWND aWindow, LPRECT aRect)
{
	const std::optional<Platform::WindowState> state = Platform::WindowRegistry::Get(aWindow);
	if (!state || aRect == nullptr)
	{
		return FALSE;
	}
	*aRect = RECT{ state->x, state->y, state->x + state->width, state->y + state->height };
	return TRUE;
}

BOOL GetClientRect(HWND aWindow, LPRECT aRect)
{
	const std::optional<Platform::WindowState> state = Platform::WindowRegistry::Get(aWindow);
	if (!state || aRect == nullptr)
	{
		return FALSE;
	}
	// A minimised window has no client area, as on Windows.
	*aRect = state->minimized ? RECT{ 0, 0, 0, 0 } : RECT{ 0, 0, state->width, state->height };
	return TRUE;
}

BOOL ClientToScreen(HWND aWindow, LPPOINT aPoint)
{
	const std::optional<Platform::WindowState> state = Platform::WindowRegistry::Get(aWindow);
	if (!state || aPoint == nullptr)
	{
		return FALSE;
	}
	// The client origin is the window's own position here: for a window at 100, 50 the point 10,
	// 10 becomes 110, 60.
	aPoint->x += state->x;
	aPoint->y += state->y;
	return TRUE;
}

BOOL AdjustWindowRectEx(LPRECT aRect, DWORD, BOOL, DWORD)
{
	return aRect != nullptr ? TRUE : FALSE;
}

LONG_PTR SetWindowLongPtrW(HWND aWindow, int anIndex, LONG_PTR aValue)
{
	// Stays 0 for a dead window or an index not handled below, which a caller cannot tell from a
	// stored 0.
	LONG_PTR previous = 0;
	Platform::WindowRegistry::Modify(aWindow, [&](Platform::WindowState& aState)
		{
			switch (anIndex)
			{
			case GWLP_USERDATA:
				previous = aState.userData;
				aState.userData = aValue;
				break;
			case GWL_STYLE:
				previous = FromStyle(aState.style);
				aState.style = static_cast<DWORD>(aValue);
				break;
			case GWL_EXSTYLE:
				previous = FromStyle(aState.exStyle);
				aState.exStyle = static_cast<DWORD>(aValue);
				break;
			default:
				break;
			}
		});
	return previous;
}

LONG_PTR GetWindowLongPtrW(HWND aWindow, int anIndex)
{
	const std::optional<Platform::WindowState> state = Platform::WindowRegistry::Get(aWindow);
	if (!state)
	{
		return 0;
	}
	switch (anIndex)
	{
	case GWLP_USERDATA: return state->userData;
	case GWL_STYLE: return FromStyle(state->style);
	case GWL_EXSTYLE: return FromStyle(state->exStyle);
	default: return 0;
	}
}

int GetSystemMetrics(int anIndex)
{
	if (!Platform::InitVideo())
	{
		return 0;
	}
	const SDL_Rect screen = Platform::GetPrimaryScreenBounds();
	switch (anIndex)
	{
	case SM_CXSCREEN: return screen.w;
	case SM_CYSCREEN: return screen.h;
	default: return 0; // the frame belongs to the window manager, outside the window
	}
}

HMODULE GetModuleHandleW(LPCWSTR aModuleName)
{
	// Its address serves as a unique non-null handle for the program itself; the contents are not
	// used. Named modules give null.
	static char program;
	return aModuleName == nullptr ? reinterpret_cast<HMODULE>(&program) : nullptr;
}

BOOL RegisterRawInputDevices(PCRAWINPUTDEVICE aDevices, UINT aCount, UINT aSize)
{
	return aDevices != nullptr && aCount > 0 && aSize == sizeof(RAWINPUTDEVICE) ? TRUE : FALSE;
}

namespace Platform
{
	SDL_Window* GetSdlWindow(HWND aWindow)
	{
		const std::optional<WindowState> state = WindowRegistry::Get(aWindow);
		return state ? state->sdlWindow : nullptr;
	}
}
