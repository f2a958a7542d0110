#pragma once

#include "Platform/Window/WinUser.h"

// Whether the game shows the mouse cursor, from the window layer's display counter (shown from 0
// up), read with the layer's own call and undone at once. The offscreen display draws no cursor at
// all, so the window library cannot tell. Main thread, or while it waits.
inline bool IsCursorShown()
{
	const int count = ShowCursor(TRUE) - 1;
	ShowCursor(FALSE);
	return count >= 0;
}

// Sets the display counter to 0, where a new process starts it: an earlier run in this test process
// may have ended while the game hid the cursor, and the game counts on the start it would have.
inline void ResetCursorDisplayCount()
{
	int count = ShowCursor(TRUE);
	while (count > 0)
	{
		count = ShowCursor(FALSE);
	}
	while (count < 0)
	{
		count = ShowCursor(TRUE);
	}
}
