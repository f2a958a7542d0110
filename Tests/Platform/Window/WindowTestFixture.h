#pragma once

#include <gtest/gtest.h>

#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WinUser.h"

#include <SDL.h>

#include <vector>

// A window class whose procedure behaves as the engine's does (the game's callback first; on
// WM_DESTROY a quit request unless the callback claimed the message) and records every message.
class WindowTest : public testing::Test
{
protected:
	struct Received
	{
		HWND window;
		UINT message;
		WPARAM wParam;
		LPARAM lParam;
	};

	void SetUp() override;
	void TearDown() override;

	HWND Create(DWORD aStyle, int anX, int aY, int aWidth, int aHeight, LPCWSTR aTitle = L"Test window");

	// Takes and dispatches every waiting message; returns what PeekMessageW gave.
	std::vector<MSG> PumpAll();

	void PushWindowEvent(HWND aWindow, SDL_WindowEventID anEvent, int aFirst = 0, int aSecond = 0);

	std::vector<Received> ReceivedOf(UINT aMessage) const;

	static LRESULT Procedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam);

	static std::vector<Received> ourReceived;
	static bool ourCallbackClaimsDestroy;

	std::vector<HWND> myWindows;
};
