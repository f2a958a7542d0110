#pragma once

#include "Platform/Window/WinTypes.h"

#include <cstdint>
#include <mutex>
#include <optional>
#include <unordered_map>
#include <vector>

struct SDL_Window;

namespace Platform
{
	// What the layer knows of one window. The client size is the one last asked for or reported by
	// SDL, so it is right at once even when SDL applies a change later.
	struct WindowState
	{
		SDL_Window* sdlWindow = nullptr;
		std::uint32_t sdlWindowId = 0;
		WNDPROC procedure = nullptr;
		LONG_PTR userData = 0;
		DWORD style = 0;
		DWORD exStyle = 0;
		DWORD placedStyle = 0;
		int x = 0;
		int y = 0;
		int width = 0;
		int height = 0;
		bool minimized = false;
		bool destroying = false;
	};

	// The live windows of the process by handle. Handles are never reused, so a destroyed window's
	// handle is refused by every call. Callers never hold the lock while a window procedure runs.
	class WindowRegistry
	{
	public:
		static HWND Add(const WindowState& aState);
		static std::optional<WindowState> Get(HWND aWindow);
		static std::optional<WindowState> Remove(HWND aWindow);
		static HWND FindBySdlId(std::uint32_t anSdlWindowId);
		static std::vector<HWND> GetAll();

		// Runs the change on the window's state under the lock; false when the window is not live.
		template <typename Change>
		static bool Modify(HWND aWindow, Change&& aChange);

	private:
		static std::mutex ourMutex;
		static std::unordered_map<HWND, WindowState> ourWindows;
		static std::uintptr_t ourNextHandle;
	};

	template <typename Change>
	bool WindowRegistry::Modify(HWND aWindow, Change&& aChange)
	{
		std::lock_guard lock(ourMutex);
		const auto found = ourWindows.find(aWindow);
		if (found == ourWindows.end())
		{
			return false;
		}
		aChange(found->second);
		return true;
	}
}
