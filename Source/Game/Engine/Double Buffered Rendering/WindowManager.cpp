/*
 * Keeps a desired and an applied window state side by side and works on their difference. The
 * setters write the desired state under myMutex and clear the settled flag; Apply copies it to the
 * applied state, places the window and gives the engine its new size. That sets a resize flag,
 * which NotifyResized clears before it runs the listeners. TakeOutsideSize goes the other way,
 * from the window's real client area into both states.
 */
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"

#include "Engine/brin/Engine.h"
#include "Platform/System/Assert.h"
#include "Platform/Window/WinUser.h"

#include <algorithm>

WindowManager* WindowManager::ourInstance = nullptr;

namespace
{
	constexpr DWORD ourFullscreenStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
	constexpr DWORD ourWindowedStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
	constexpr UINT ourPlacementFlags = SWP_NOZORDER | SWP_NOOWNERZORDER | SWP_SHOWWINDOW;

	LONG_PTR AsStyle(const DWORD aStyle)
	{
		// WS_POPUP is the top bit, so going through the signed LONG sign-extends the style into
		// the wider LONG_PTR.
		return static_cast<LONG_PTR>(static_cast<LONG>(aStyle));
	}

	// The window's outer rectangle or its client area; a failed query, or a minimised window's
	// empty area, measures nothing.
	Vesk::PixelSize Measure(BOOL (*aRectangleOf)(HWND, LPRECT), const HWND aWindow)
	{
		RECT rectangle{};
		if (aRectangleOf(aWindow, &rectangle) == FALSE)
		{
			return {};
		}
		// Clamped before the conversion, as a negative extent would turn into a huge unsigned one.
		return { static_cast<uint32_t>(std::max(rectangle.right - rectangle.left, LONG{ 0 })),
			static_cast<uint32_t>(std::max(rectangle.bottom - rectangle.top, LONG{ 0 })) };
	}
}

WindowManager::WindowManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
	const Vesk::Engine* engine = Vesk::Engine::GetInstance();
	myWindow = engine != nullptr && engine->GetHWND() != nullptr ? *engine->GetHWND() : nullptr;
	myDesktopWidth = GetSystemMetrics(SM_CXSCREEN);
	myDesktopHeight = GetSystemMetrics(SM_CYSCREEN);
	myAppliedWindowedSize = Measure(&GetWindowRect, myWindow);
	myDesiredWindowedSize = myAppliedWindowedSize;
}

WindowManager::~WindowManager()
{
	ourInstance = nullptr;
}

WindowManager* WindowManager::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

bool WindowManager::Exists()
{
	return ourInstance != nullptr;
}

Vesk::PixelSize WindowManager::GetResolution()
{
	WindowManager* manager = GetInstance();
	std::lock_guard lock(manager->myMutex);
	if (manager->myFullscreenDesired)
	{
		return { static_cast<uint32_t>(manager->myDesktopWidth), static_cast<uint32_t>(manager->myDesktopHeight) };
	}
	return manager->myDesiredWindowedSize;
}

Vesk::PixelSize WindowManager::GetScreenSize()
{
	WindowManager* manager = GetInstance();
	std::lock_guard lock(manager->myMutex);
	return { static_cast<uint32_t>(manager->myDesktopWidth), static_cast<uint32_t>(manager->myDesktopHeight) };
}

bool WindowManager::IsFullscreen()
{
	WindowManager* manager = GetInstance();
	std::lock_guard lock(manager->myMutex);
	return manager->myFullscreenDesired;
}

Event<>& WindowManager::GetResizeListeners()
{
	// Handed out and raised without the lock, so listeners are to be added and removed on the
	// thread that calls NotifyResized.
	return GetInstance()->myResizeListeners;
}

void WindowManager::SetResolution(const unsigned int& aWidth, const unsigned int& aHeight)
{
	WindowManager* manager = GetInstance();
	std::lock_guard lock(manager->myMutex);
	const bool isDesktopSize = static_cast<int>(aWidth) == manager->myDesktopWidth && static_cast<int>(aHeight) == manager->myDesktopHeight;
	manager->myFullscreenDesired = isDesktopSize;
	if (!isDesktopSize)
	{
		manager->myDesiredWindowedSize = { aWidth, aHeight };
	}
	manager->mySettled = false;
}

void WindowManager::SetWindowedSize(const unsigned int& aWidth, const unsigned int& aHeight)
{
	WindowManager* manager = GetInstance();
	std::lock_guard lock(manager->myMutex);
	// The mode is left alone: in full screen the size just waits for the switch to windowed, as
	// HasPendingChange ignores it until then.
	manager->myDesiredWindowedSize = { aWidth, aHeight };
	manager->mySettled = false;
}

void WindowManager::SetFullscreen(const bool& aFullscreen)
{
	std::lock_guard lock(myMutex);
	myFullscreenDesired = aFullscreen;
	mySettled = false;
}

bool WindowManager::IsSettled()
{
	std::lock_guard lock(myMutex);
	return mySettled;
}

void WindowManager::SetSettled()
{
	std::lock_guard lock(myMutex);
	mySettled = !HasPendingChange();
}

bool WindowManager::Apply()
{
	std::unique_lock lock(myMutex);
	if (!HasPendingChange())
	{
		mySettled = true;
		return false;
	}
	const bool fullscreen = myFullscreenDesired;
	const Vesk::PixelSize windowedSize = myDesiredWindowedSize;
	// Recorded before the window is placed, so a request that arrives during the placement differs
	// from it and stays pending for the next Apply.
	myFullscreenApplied = fullscreen;
	myAppliedWindowedSize = windowedSize;
	myDesktopWidth = GetSystemMetrics(SM_CXSCREEN);
	myDesktopHeight = GetSystemMetrics(SM_CYSCREEN);
	// The mutex is not recursive: a getter called from the window procedure on this thread would
	// deadlock if the lock were still held.
	lock.unlock();

	// The window procedure runs inside these calls and may want the manager's state.
	PlaceWindow(fullscreen, windowedSize);
	ReportSize(fullscreen);
	return true;
}

void WindowManager::TakeOutsideSize()
{
	const Vesk::PixelSize client = Measure(&GetClientRect, myWindow);
	// A minimised window has no client area; its restore brings the size back.
	if (client.width == 0 || client.height == 0)
	{
		return;
	}
	std::lock_guard lock(myMutex);
	if (myFullscreenApplied || HasPendingChange() || client == myAppliedWindowedSize)
	{
		return;
	}
	// Writing both keeps the two states equal, so the next Apply does not move a window the player
	// is dragging.
	myDesiredWindowedSize = client;
	myAppliedWindowedSize = client;
	myResized = true;
}

bool WindowManager::NotifyResized()
{
	{
		std::lock_guard lock(myMutex);
		if (!myResized)
		{
			return false;
		}
		// Cleared before the listeners run, so several changes since the last call raise them
		// once, and a change made meanwhile gets its own call. The lock ends with this block
		// because listeners may ask for the resolution.
		myResized = false;
	}
	myResizeListeners.Raise();
	return true;
}

bool WindowManager::HasPendingChange() const
{
	// Between two full-screen states a differing windowed size does not count. Going from 1280x720
	// to 1600x900 in full screen is no change; leaving full screen afterwards is, and then uses
	// 1600x900.
	const bool bothFullscreen = myFullscreenDesired && myFullscreenApplied;
	const bool unchanged = myFullscreenDesired == myFullscreenApplied && myDesiredWindowedSize == myAppliedWindowedSize;
	return !bothFullscreen && !unchanged;
}

void WindowManager::PlaceWindow(const bool& aFullscreen, const Vesk::PixelSize& aWindowedSize)
{
	if (aFullscreen)
	{
		SetWindowLongPtrW(myWindow, GWL_STYLE, AsStyle(ourFullscreenStyle));
		SetWindowPos(myWindow, nullptr, 0, 0, myDesktopWidth, myDesktopHeight, ourPlacementFlags);
		return;
	}
	RECT rectangle{ 0, 0, static_cast<LONG>(aWindowedSize.width), static_cast<LONG>(aWindowedSize.height) };
	// Grows the client rectangle to the outer one, which moves its left and top below zero, hence
	// the differences. If the frame adds 16 to a width of 1280, the window is 1296 wide and starts
	// at 960 - 648 = 312 on a 1920 desktop.
	AdjustWindowRectEx(&rectangle, ourWindowedStyle, FALSE, 0);
	const int width = rectangle.right - rectangle.left;
	const int height = rectangle.bottom - rectangle.top;
	SetWindowLongPtrW(myWindow, GWL_STYLE, AsStyle(ourWindowedStyle));
	SetWindowPos(myWindow, nullptr, myDesktopWidth / 2 - width / 2, myDesktopHeight / 2 - height / 2, width, height,
		ourPlacementFlags);
}

void WindowManager::ReportSize(const bool& aFullscreen)
{
	RECT rectangle{};
	if (GetWindowRect(myWindow, &rectangle) == FALSE)
	{
		return;
	}
	const LONG width = rectangle.right - rectangle.left;
	LONG height = rectangle.bottom - rectangle.top;
	if (!aFullscreen)
	{
		POINT clientOrigin{ 0, 0 };
		ClientToScreen(myWindow, &clientOrigin);
		height -= (clientOrigin.y - rectangle.top) + 2 * GetSystemMetrics(SM_CYEDGE) + GetSystemMetrics(SM_CYSIZEFRAME);
	}
	// An eighth keeps the aspect for the letterbox; the engine measures the client area itself
	// when the render loop has it handle the resize.
	const Vesk::PixelSize reported{ static_cast<uint32_t>(std::max(width, 0)) >> 3, static_cast<uint32_t>(std::max(height, 0)) >> 3 };
	// A full-screen window of 1920x1080 is reported as 240x135, still 16:9.
	if (Vesk::Engine* engine = Vesk::Engine::GetInstance())
	{
		engine->SetTargetSize(reported);
		engine->SetResolution(reported, false);
	}
	// Comes last, so that the listeners find the engine already at its new size.
	std::lock_guard lock(myMutex);
	myResized = true;
}
