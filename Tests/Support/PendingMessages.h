#pragma once

#include "Platform/Window/WinUser.h"

// Takes every waiting message of the thread without dispatching it; true when one was WM_QUIT.
// Tests share one process, and so one message queue.
inline bool TakePendingMessages()
{
	bool quit = false;
	MSG message{};
	while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
	{
		quit = quit || message.message == WM_QUIT;
	}
	return quit;
}
