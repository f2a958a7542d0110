#include "Platform/Window/WinUser.h"

#include "Platform/Window/EventPump.h"
#include "Platform/Window/WindowProcedure.h"

#include <algorithm>
#include <deque>

namespace
{
	// Each thread has its own queue, as on Windows; only the windows' thread receives their events.
	thread_local std::deque<MSG> ourQueue;

	std::deque<MSG>::iterator FindMessage(HWND aWindow, UINT aFilterMin, UINT aFilterMax)
	{
		const bool allNumbers = aFilterMin == 0 && aFilterMax == 0;
		return std::find_if(ourQueue.begin(), ourQueue.end(), [&](const MSG& aMessage)
			{
				return (aWindow == nullptr || aMessage.hwnd == aWindow) &&
					(allNumbers || (aMessage.message >= aFilterMin && aMessage.message <= aFilterMax));
			});
	}
}

BOOL PeekMessageW(LPMSG aMessage, HWND aWindow, UINT aFilterMin, UINT aFilterMax, UINT aRemove)
{
	if (aMessage == nullptr)
	{
		return FALSE;
	}
	auto found = FindMessage(aWindow, aFilterMin, aFilterMax);
	if (found == ourQueue.end())
	{
		Platform::PumpWindowEvents(ourQueue);
		found = FindMessage(aWindow, aFilterMin, aFilterMax);
	}
	if (found == ourQueue.end())
	{
		return FALSE;
	}
	*aMessage = *found;
	if ((aRemove & PM_REMOVE) != 0)
	{
		ourQueue.erase(found);
	}
	return TRUE;
}

BOOL TranslateMessage(const MSG*)
{
	// No character messages on this platform: nothing reads them.
	return FALSE;
}

LRESULT DispatchMessageW(const MSG* aMessage)
{
	if (aMessage == nullptr || aMessage->hwnd == nullptr)
	{
		return 0;
	}
	return Platform::CallWindowProcedure(aMessage->hwnd, aMessage->message, aMessage->wParam, aMessage->lParam);
}

void PostQuitMessage(int anExitCode)
{
	// One quit request at a time, as on Windows: a second call only updates the exit code.
	const WPARAM exitCode = static_cast<WPARAM>(anExitCode);
	const auto pending = std::find_if(ourQueue.begin(), ourQueue.end(), [](const MSG& aMessage)
		{ return aMessage.message == WM_QUIT; });
	if (pending != ourQueue.end())
	{
		pending->wParam = exitCode;
		return;
	}
	ourQueue.push_back(MSG{ nullptr, WM_QUIT, exitCode, 0, 0, {} });
}
