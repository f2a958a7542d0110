/*
 * Registers the window class, creates or adopts the window, sizes it and handles its messages.
 * Init stores the handler's address in the window's user data, where the static WndProc finds it
 * again to reach the callback. Messages for which the callback returns 0 go on to WndProc's own
 * switch, which posts the quit message and tells the engine about size changes.
 */
#include "Engine/brin/WindowHandler.h"

#include "Engine/brin/Engine.h"

#include <cstdint>

namespace Vesk
{
	namespace
	{
		constexpr UINT ResizeOnlyFlags = SWP_NOMOVE | SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_SHOWWINDOW;
		constexpr WORD ProgramIcon = 101;
		const wchar_t* const WindowClassName = L"WindowClass1";

		int Width(const RECT& aRect)
		{
			return aRect.right - aRect.left;
		}

		int Height(const RECT& aRect)
		{
			return aRect.bottom - aRect.top;
		}
	}

	// The comparison leaves the user data alone when another handler has since taken over the same
	// window.
	WindowHandler::~WindowHandler()
	{
		// The window outlives its handler: later messages must not reach a handler that is gone.
		if (myWindowHandle != nullptr && GetWindowLongPtrW(myWindowHandle, GWLP_USERDATA) == reinterpret_cast<LONG_PTR>(this))
		{
			SetWindowLongPtrW(myWindowHandle, GWLP_USERDATA, 0);
		}
	}

	DWORD WindowHandler::GetWindowStyle(uint32_t aWindowStyle)
	{
		switch (aWindowStyle)
		{
		case 0:
			return FramedStyle;
		case 1:
			return PopupStyle;
		default:
			return 0;
		}
	}

	bool WindowHandler::Init(const EngineCreateParameters& aParameters, HINSTANCE* anInstance, HWND** aWindow)
	{
		myWindowCallback = aParameters.windowCallback;
		*anInstance = GetModuleHandleW(nullptr);

		myWindowClass.cbSize = sizeof(WNDCLASSEXW);
		myWindowClass.style = CS_HREDRAW | CS_VREDRAW;
		myWindowClass.lpfnWndProc = &WindowHandler::WndProc;
		myWindowClass.hInstance = *anInstance;
		myWindowClass.hIcon = LoadIconW(*anInstance, MAKEINTRESOURCEW(ProgramIcon));
		myWindowClass.hCursor = LoadCursorW(nullptr, IDC_ARROW);
		myWindowClass.hbrBackground = reinterpret_cast<HBRUSH>(static_cast<std::intptr_t>(COLOR_WINDOW));
		myWindowClass.lpszClassName = WindowClassName;
		myWindowClass.hIconSm = myWindowClass.hIcon;
		// An earlier start may have registered the class already; that one serves as well.
		RegisterClassExW(&myWindowClass);

		const DWORD style = GetWindowStyle(aParameters.windowStyle);
		const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
		const int screenHeight = GetSystemMetrics(SM_CYSCREEN);

		// A created window's handle is passed back as a pointer to the member, which is valid only
		// while this handler lives.
		if (*aWindow == nullptr)
		{
			// Messages sent while this call runs find no handler in the user data yet, so they
			// skip the callback.
			myWindowHandle = CreateWindowExW(WS_EX_APPWINDOW, WindowClassName, aParameters.title.c_str(), style, 0, 0, screenWidth,
				screenHeight, nullptr, nullptr, *anInstance, nullptr);
			if (myWindowHandle == nullptr)
			{
				return false;
			}
			ShowWindow(myWindowHandle, SW_SHOWNORMAL);
			*aWindow = &myWindowHandle;
		}
		else
		{
			myWindowHandle = **aWindow;
		}
		SetWindowLongPtrW(myWindowHandle, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(this));

		myInitialSize = aParameters.windowSize;
		myOuterSize = aParameters.windowSize;
		// Only the framed style is resized here; a window created with another value keeps the
		// screen size it was given.
		if (aParameters.windowStyle != 0)
		{
			return true;
		}

		RECT outer{};
		RECT client{};
		GetWindowRect(myWindowHandle, &outer);
		GetClientRect(myWindowHandle, &client);
		// Outer minus client is the frame's share, added so that the client area gets the
		// requested size: with an outer size of 816 x 639 and a client size of 800 x 600, a
		// request for 1280 x 720 becomes 1296 x 759.
		myOuterSize = PixelSize{ aParameters.windowSize.width + static_cast<uint32_t>(Width(outer) - Width(client)),
			aParameters.windowSize.height + static_cast<uint32_t>(Height(outer) - Height(client)) };
		SetResolution(myOuterSize);
		return true;
	}

	void WindowHandler::SetResolution(const PixelSize& aSize)
	{
		// The flags make the call ignore the zero position and the null insert-after handle.
		SetWindowPos(myWindowHandle, nullptr, 0, 0, static_cast<int>(aSize.width), static_cast<int>(aSize.height), ResizeOnlyFlags);
	}

	void WindowHandler::DestroyWindow()
	{
		::DestroyWindow(myWindowHandle);
	}

	LRESULT WindowHandler::WndProc(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam)
	{
		const WindowHandler* handler = reinterpret_cast<const WindowHandler*>(GetWindowLongPtrW(aWindow, GWLP_USERDATA));
		if (handler != nullptr && handler->myWindowCallback)
		{
			// A non-zero result goes straight to the default procedure, so the quit message and
			// the resize flag below are skipped for it.
			if (handler->myWindowCallback(aWindow, aMessage, aWParam, anLParam) != 0)
			{
				return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
			}
		}

		switch (aMessage)
		{
		case WM_DESTROY:
			PostQuitMessage(0);
			return 0;
		case WM_SIZE:
			if (Engine* engine = Engine::GetInstance())
			{
				engine->SetResizePending();
			}
			break;
		default:
			break;
		}
		return DefWindowProcW(aWindow, aMessage, aWParam, anLParam);
	}
}
