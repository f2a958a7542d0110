/*
 * Gives the window tests a shared window class, a recording window procedure and helpers that push
 * SDL events and drain the message queue. Calls to the procedure collect in the static
 * ourReceived, because a plain window procedure has no test object to write to. SetUp and TearDown
 * therefore both empty the queue and that record, so that nothing passes from one test to the
 * next.
 */
#include "WindowTestFixture.h"

std::vector<WindowTest::Received> WindowTest::ourReceived;
bool WindowTest::ourCallbackClaimsDestroy = false;

namespace
{
	constexpr const wchar_t* ClassName = L"TestWindowClass";
}

LRESULT WindowTest::Procedure(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam)
{
	// Recorded before handling, so a WM_CLOSE stands ahead of the WM_DESTROY that its own handling
	// sends.
	ourReceived.push_back(Received{ aWindow, aMessage, aWParam, anLParam });
	if (ourCallbackClaimsDestroy && aMessage == WM_DESTROY)
	{
		return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
	}
	if (aMessage == WM_DESTROY)
	{
		PostQuitMessage(0);
		return 0;
	}
	return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
}

void WindowTest::SetUp()
{
	ASSERT_TRUE(Platform::InitVideo());
	WNDCLASSEXW description{};
	description.cbSize = sizeof(WNDCLASSEXW);
	description.style = CS_HREDRAW | CS_VREDRAW;
	description.lpfnWndProc = &Procedure;
	description.hInstance = GetModuleHandleW(nullptr);
	description.hCursor = LoadCursorW(nullptr, IDC_ARROW);
	description.lpszClassName = ClassName;
	RegisterClassExW(&description); // the first test registers it, the others reuse it

	PumpAll();
	ourReceived.clear();
	ourCallbackClaimsDestroy = false;
}

void WindowTest::TearDown()
{
	// Set first, so that destroying the windows posts no quit message. Windows that a test has
	// already closed are still listed, and DestroyWindow returns false for them.
	ourCallbackClaimsDestroy = true;
	for (const HWND window : myWindows)
	{
		DestroyWindow(window);
	}
	PumpAll();
	ourReceived.clear();
}

HWND WindowTest::Create(DWORD aStyle, int anX, int aY, int aWidth, int aHeight, LPCWSTR aTitle)
{
	const HWND window = CreateWindowExW(WS_EX_APPWINDOW, ClassName, aTitle, aStyle, anX, aY, aWidth, aHeight, nullptr,
		nullptr, GetModuleHandleW(nullptr), nullptr);
	if (window != nullptr)
	{
		myWindows.push_back(window);
	}
	return window;
}

std::vector<MSG> WindowTest::PumpAll()
{
	std::vector<MSG> taken;
	MSG message{};
	// PeekMessageW also returns true for WM_QUIT, so the loop runs past a quit and lists it with
	// the rest.
	while (PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE))
	{
		taken.push_back(message);
		TranslateMessage(&message);
		DispatchMessageW(&message);
	}
	return taken;
}

void WindowTest::PushWindowEvent(HWND aWindow, SDL_WindowEventID anEvent, int aFirst, int aSecond)
{
	SDL_Event event{};
	event.type = SDL_WINDOWEVENT;
	event.window.windowID = SDL_GetWindowID(Platform::GetSdlWindow(aWindow));
	event.window.event = anEvent;
	event.window.data1 = aFirst;
	event.window.data2 = aSecond;
	ASSERT_EQ(SDL_PushEvent(&event), 1);
}

std::vector<WindowTest::Received> WindowTest::ReceivedOf(UINT aMessage) const
{
	std::vector<Received> found;
	for (const Received& received : ourReceived)
	{
		if (received.message == aMessage)
		{
			found.push_back(received);
		}
	}
	return found;
}
