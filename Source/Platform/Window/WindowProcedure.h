#pragma once

#include "Platform/Window/WinTypes.h"

namespace Platform
{
	// Hands a message straight to the window's procedure, as Windows sends one; 0 for a window that
	// is not live. No lock is held while the procedure runs, so it may call any window function.
	LRESULT CallWindowProcedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam);
}
