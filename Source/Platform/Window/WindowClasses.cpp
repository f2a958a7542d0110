/*
 * Keeps one process-wide table from class name to window procedure and cursor, which Register
 * fills and Find reads under the same mutex.
 */
#include "Platform/Window/WindowClasses.h"

#include "Platform/Window/WinUser.h"

namespace Platform
{
	std::mutex WindowClasses::ourMutex;
	std::unordered_map<std::wstring, WindowClasses::Class> WindowClasses::ourClasses;
	ATOM WindowClasses::ourNextAtom = 0xC000;

	ATOM WindowClasses::Register(const WNDCLASSEXW& aDescription)
	{
		if (aDescription.cbSize != sizeof(WNDCLASSEXW) || aDescription.lpfnWndProc == nullptr ||
			aDescription.lpszClassName == nullptr || IS_INTRESOURCE(aDescription.lpszClassName))
		{
			return 0;
		}
		std::lock_guard lock(ourMutex);
		// emplace leaves an existing entry untouched, so a repeated name returns 0 and uses up no
		// atom.
		const bool added =
			ourClasses.emplace(aDescription.lpszClassName, Class{ aDescription.lpfnWndProc, aDescription.hCursor }).second;
		return added ? ourNextAtom++ : 0;
	}

	std::optional<WindowClasses::Class> WindowClasses::Find(const std::wstring& aName)
	{
		std::lock_guard lock(ourMutex);
		const auto found = ourClasses.find(aName);
		if (found == ourClasses.end())
		{
			return std::nullopt;
		}
		// A copy, so the caller can use it after the lock is gone.
		return found->second;
	}
}
