#pragma once

#include "Engine/brin/EngineCreateParameters.h"
#include "Game/Engine/Other/Event.h"
#include "Platform/Window/WinTypes.h"

#include <mutex>

// Carries window-mode changes (full screen or windowed, the windowed client size) from the logic
// thread, which asks for them, to the main thread, which applies them to the window and the engine
// between frames; tells the logic thread when the window is settled again and runs the resize
// listeners on the logic thread after a change.
class WindowManager
{
public:
	WindowManager();
	~WindowManager();
	WindowManager(const WindowManager&) = delete;
	WindowManager& operator=(const WindowManager&) = delete;

	static WindowManager* GetInstance();
	// For what may outlive it, such as a listener taken down after the world.
	static bool Exists();

	// The size asked for: the desktop's in full screen, else the windowed size.
	static Vesk::PixelSize GetResolution();
	static Vesk::PixelSize GetScreenSize();
	static bool IsFullscreen();
	static Event<>& GetResizeListeners();

	// The desktop size means full screen (the windowed size is kept); any other size means windowed.
	static void SetResolution(const unsigned int& aWidth, const unsigned int& aHeight);
	static void SetWindowedSize(const unsigned int& aWidth, const unsigned int& aHeight);
	void SetFullscreen(const bool& aFullscreen);

	bool IsSettled();
	// Settled unless a change was asked for after the last Apply: that one still has to be applied.
	void SetSettled();
	// Main thread. True when the window was placed anew, so the engine must measure it again.
	bool Apply();
	// Main thread, while the logic thread waits, after the window changed size: a windowed client
	// area the manager did not place (the player dragged the border, the window system resized it)
	// becomes the windowed size asked for, announced as any applied change. A change the game asked
	// for and that still waits wins over it; full screen keeps the desktop's size.
	void TakeOutsideSize();
	// Logic thread: runs the resize listeners once after an applied change; true when it did.
	bool NotifyResized();

private:
	static WindowManager* ourInstance;

	bool HasPendingChange() const;
	void PlaceWindow(const bool& aFullscreen, const Vesk::PixelSize& aWindowedSize);
	void ReportSize(const bool& aFullscreen);

	HWND myWindow = nullptr;
	bool myFullscreenDesired = true;
	bool myFullscreenApplied = true;
	bool myResized = false;
	Vesk::PixelSize myAppliedWindowedSize;
	Vesk::PixelSize myDesiredWindowedSize;
	Event<> myResizeListeners;
	std::mutex myMutex;
	bool mySettled = true;
	int myDesktopWidth = 0;
	int myDesktopHeight = 0;
};
