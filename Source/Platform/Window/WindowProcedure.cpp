/*
 * Fetches a copy of the window's state, which releases the registry's lock, and then runs the
 * procedure stored in it.
 */
#include "Platform/Window/WindowProcedure.h"

#include "Platform/Window/WindowRegistry.h"

namespace Platform
{
	LRESULT CallWindowProcedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam)
	{
		const std::optional<WindowState> state = WindowRegistry::Get(aWindow);
		if (!state || state->procedure == nullptr)
		{
			return 0;
		}
		return state->procedure(aWindow, aMessage, aWParam, anLParam);
	}
}
