#pragma once

#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WinTypes.h"

// The Windows window interfaces that the engine and the game call, over SDL2. Call them on the
// thread that created the window (the main thread), as SDL requires.
//
// Linux windows have their frame drawn by the window manager, outside the window: on this
// platform a window's rectangle is its client area, AdjustWindowRectEx leaves a rectangle as it
// is and the frame metrics are 0.

constexpr DWORD WS_OVERLAPPED = 0x00000000;
constexpr DWORD WS_POPUP = 0x80000000;
constexpr DWORD WS_VISIBLE = 0x10000000;
constexpr DWORD WS_CLIPSIBLINGS = 0x04000000;
constexpr DWORD WS_CLIPCHILDREN = 0x02000000;
constexpr DWORD WS_CAPTION = 0x00C00000;
constexpr DWORD WS_SYSMENU = 0x00080000;
constexpr DWORD WS_THICKFRAME = 0x00040000;
constexpr DWORD WS_MINIMIZEBOX = 0x00020000;
constexpr DWORD WS_MAXIMIZEBOX = 0x00010000;
constexpr DWORD WS_OVERLAPPEDWINDOW =
	WS_OVERLAPPED | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
constexpr DWORD WS_EX_APPWINDOW = 0x00040000;

constexpr UINT CS_VREDRAW = 0x0001;
constexpr UINT CS_HREDRAW = 0x0002;
constexpr int COLOR_WINDOW = 5;

constexpr int SW_HIDE = 0;
constexpr int SW_SHOWNORMAL = 1;
constexpr int SW_NORMAL = 1;
constexpr int SW_SHOW = 5;

constexpr UINT SWP_NOSIZE = 0x0001;
constexpr UINT SWP_NOMOVE = 0x0002;
constexpr UINT SWP_NOZORDER = 0x0004;
constexpr UINT SWP_NOREDRAW = 0x0008;
constexpr UINT SWP_NOACTIVATE = 0x0010;
constexpr UINT SWP_FRAMECHANGED = 0x0020;
constexpr UINT SWP_SHOWWINDOW = 0x0040;
constexpr UINT SWP_HIDEWINDOW = 0x0080;
constexpr UINT SWP_NOOWNERZORDER = 0x0200;

constexpr int SM_CXSCREEN = 0;
constexpr int SM_CYSCREEN = 1;
constexpr int SM_CYCAPTION = 4;
constexpr int SM_CXBORDER = 5;
constexpr int SM_CYBORDER = 6;
constexpr int SM_CXSIZEFRAME = 32;
constexpr int SM_CYSIZEFRAME = 33;
constexpr int SM_CXEDGE = 45;
constexpr int SM_CYEDGE = 46;

constexpr int GWL_STYLE = -16;
constexpr int GWL_EXSTYLE = -20;
constexpr int GWLP_USERDATA = -21;

constexpr UINT PM_NOREMOVE = 0x0000;
constexpr UINT PM_REMOVE = 0x0001;

constexpr DWORD RIDEV_INPUTSINK = 0x00000100;

inline LPWSTR MAKEINTRESOURCEW(WORD anId)
{
	return reinterpret_cast<LPWSTR>(static_cast<ULONG_PTR>(anId));
}

inline bool IS_INTRESOURCE(LPCWSTR aName)
{
	return (reinterpret_cast<ULONG_PTR>(aName) >> 16) == 0;
}

inline LPCWSTR const IDC_ARROW = MAKEINTRESOURCEW(32512);

// Classes and windows. A second registration of a class name fails and keeps the first class.
// A window with WS_POPUP and no caption that covers the whole screen is shown full screen.
ATOM RegisterClassExW(const WNDCLASSEXW* aClass);
HWND CreateWindowExW(DWORD anExStyle, LPCWSTR aClassName, LPCWSTR aWindowName, DWORD aStyle, int anX, int aY,
	int aWidth, int aHeight, HWND aParent, HMENU aMenu, HINSTANCE anInstance, void* aParameter);
BOOL DestroyWindow(HWND aWindow);
LRESULT DefWindowProcW(HWND aWindow, UINT aMessage, WPARAM aWParam, LPARAM anLParam);
BOOL ShowWindow(HWND aWindow, int aCommand);
BOOL SetWindowPos(HWND aWindow, HWND anInsertAfter, int anX, int aY, int aWidth, int aHeight, UINT aFlags);
BOOL GetWindowRect(HWND aWindow, LPRECT aRect);
BOOL GetClientRect(HWND aWindow, LPRECT aRect);
BOOL ClientToScreen(HWND aWindow, LPPOINT aPoint);
BOOL AdjustWindowRectEx(LPRECT aRect, DWORD aStyle, BOOL aMenu, DWORD anExStyle);
LONG_PTR SetWindowLongPtrW(HWND aWindow, int anIndex, LONG_PTR aValue);
LONG_PTR GetWindowLongPtrW(HWND aWindow, int anIndex);
int GetSystemMetrics(int anIndex);
HMODULE GetModuleHandleW(LPCWSTR aModuleName);

// Raw input is accepted and never delivered: no WM_INPUT is produced on this platform.
BOOL RegisterRawInputDevices(PCRAWINPUTDEVICE aDevices, UINT aCount, UINT aSize);

// The calling thread's message queue. Window-library events become messages on the thread that
// created the windows; WM_QUIT comes only from PostQuitMessage.
BOOL PeekMessageW(LPMSG aMessage, HWND aWindow, UINT aFilterMin, UINT aFilterMax, UINT aRemove);
BOOL TranslateMessage(const MSG* aMessage);
LRESULT DispatchMessageW(const MSG* aMessage);
void PostQuitMessage(int anExitCode);

// Cursors. The cursor shows while the display counter is at least 0 and a cursor is set.
int ShowCursor(BOOL aShow);
HCURSOR SetCursor(HCURSOR aCursor);
HCURSOR LoadCursorW(HINSTANCE anInstance, LPCWSTR aName);
HCURSOR LoadCursorFromFileW(LPCWSTR aFileName);

// Programs carry no icon resources on this platform: always null, the window keeps the desktop's icon.
HICON LoadIconW(HINSTANCE anInstance, LPCWSTR aName);
