/*
 * Checks that creating a window without a usable display returns null, leaves video, screen
 * metrics and message queue empty, and prints a clear message. The work runs in a child process
 * that reports through its exit code, which the death test compares with 0.
 */
#include <gtest/gtest.h>

#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WinUser.h"

#include <cstdlib>

namespace
{
	LRESULT IgnoreMessages(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam)
	{
		return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
	}

	// Runs in a fresh process of its own, before anything there has started SDL's video.
	[[noreturn]] void CreateWindowWithoutDisplay()
	{
		// Has to come before SDL starts video, because SDL reads the driver name at that moment.
		setenv("SDL_VIDEODRIVER", "no-such-driver", 1);
		WNDCLASSEXW description{};
		description.cbSize = sizeof(WNDCLASSEXW);
		description.lpfnWndProc = &IgnoreMessages;
		description.lpszClassName = L"NoDisplayClass";
		RegisterClassExW(&description);
		const HWND window = CreateWindowExW(0, L"NoDisplayClass", L"", 0x96000000, 0, 0, 100, 100, nullptr, nullptr,
			nullptr, nullptr);
		const bool clean = window == nullptr && !Platform::InitVideo() && GetSystemMetrics(SM_CXSCREEN) == 0;
		MSG message{};
		const bool quiet = !PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE);
		std::exit(clean && quiet ? 0 : 1);
	}
}

TEST(NoDisplayDeathTest, WindowCreationFailsCleanlyWithAClearMessage)
{
	GTEST_FLAG_SET(death_test_style, "threadsafe");
	EXPECT_EXIT(CreateWindowWithoutDisplay(), testing::ExitedWithCode(0), "Cannot open a window: no display is available");
}
