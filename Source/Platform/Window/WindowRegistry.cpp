/*
 * Maps handles to window states under one mutex. Lookups return copies, so nothing points into the
 * map once the lock is released; lasting changes go through Modify.
 */
#include "Platform/Window/WindowRegistry.h"

namespace Platform
{
	std::mutex WindowRegistry::ourMutex;
	std::unordered_map<HWND, WindowState> WindowRegistry::ourWindows;
	std::uintptr_t WindowRegistry::ourNextHandle = 0x10000;

	HWND WindowRegistry::Add(const WindowState& aState)
	{
		std::lock_guard lock(ourMutex);
		const HWND handle = reinterpret_cast<HWND>(ourNextHandle);
		// Counts up and is not wound back by Remove: the first handles are 0x10000, 0x10004 and
		// 0x10008.
		ourNextHandle += 4;
		ourWindows.emplace(handle, aState);
		return handle;
	}

	std::optional<WindowState> WindowRegistry::Get(HWND aWindow)
	{
		std::lock_guard lock(ourMutex);
		const auto found = ourWindows.find(aWindow);
		if (found == ourWindows.end())
		{
			return std::nullopt;
		}
		return found->second;
	}

	std::optional<WindowState> WindowRegistry::Remove(HWND aWindow)
	{
		std::lock_guard lock(ourMutex);
		const auto found = ourWindows.find(aWindow);
		if (found == ourWindows.end())
		{
			return std::nullopt;
		}
		WindowState state = found->second;
		ourWindows.erase(found);
		return state;
	}

	HWND WindowRegistry::FindBySdlId(std::uint32_t anSdlWindowId)
	{
		std::lock_guard lock(ourMutex);
		// A linear scan, since the map is keyed by handle; null means no live window has this SDL
		// id.
		for (const auto& [handle, state] : ourWindows)
		{
			if (state.sdlWindowId == anSdlWindowId)
			{
				return handle;
			}
		}
		return nullptr;
	}

	std::vector<HWND> WindowRegistry::GetAll()
	{
		std::lock_guard lock(ourMutex);
		// A snapshot in no particular order. Windows may be destroyed while the caller walks it,
		// so a handle in it can already be stale.
		std::vector<HWND> handles;
		handles.reserve(ourWindows.size());
		for (const auto& entry : ourWindows)
		{
			handles.push_back(entry.first);
		}
		return handles;
	}
}
