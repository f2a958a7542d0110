#include <gtest/gtest.h>

#include "EngineSession.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "PendingMessages.h"
#include "Platform/Window/SdlWindow.h"
#include "Platform/Window/WinUser.h"

#include <SDL_events.h>

#include <atomic>
#include <optional>
#include <ostream>
#include <string>
#include <thread>

// The window manager over a real engine whose window starts as the game's does: a borderless
// pop-up that covers the screen.
class WindowManagerTest : public testing::Test
{
protected:
	static Vesk::EngineCreateParameters MakeParameters()
	{
		Vesk::EngineCreateParameters parameters;
		parameters.windowStyle = 1;
		return parameters;
	}

	RECT WindowRect() const
	{
		RECT rectangle{};
		EXPECT_TRUE(GetWindowRect(*myEngine.Get().GetHWND(), &rectangle));
		return rectangle;
	}

	RECT ClientRect() const
	{
		RECT rectangle{};
		EXPECT_TRUE(GetClientRect(*myEngine.Get().GetHWND(), &rectangle));
		return rectangle;
	}

	// The render loop's end of a frame: apply, let the engine measure, settle.
	void EndRenderFrame()
	{
		if (myManager.Apply())
		{
			myEngine.Get().HandleResize(false);
		}
		myManager.SetSettled();
	}

	// The window system changes the window, as the player's drag or minimise would, and the
	// window library takes the news.
	void PushWindowEvent(const SDL_WindowEventID& anEvent, const Vesk::PixelSize& aSize = {})
	{
		SDL_Event event{};
		event.type = SDL_WINDOWEVENT;
		event.window.windowID = SDL_GetWindowID(Platform::GetSdlWindow(*myEngine.Get().GetHWND()));
		event.window.event = static_cast<Uint8>(anEvent);
		event.window.data1 = static_cast<Sint32>(aSize.width);
		event.window.data2 = static_cast<Sint32>(aSize.height);
		SDL_PushEvent(&event);
		TakePendingMessages();
	}

	EngineSession myEngine{ MakeParameters() };
	WindowManager myManager;
	const int myScreenWidth = GetSystemMetrics(SM_CXSCREEN);
	const int myScreenHeight = GetSystemMetrics(SM_CYSCREEN);
	const Vesk::PixelSize myScreen{ static_cast<uint32_t>(myScreenWidth), static_cast<uint32_t>(myScreenHeight) };
};

TEST_F(WindowManagerTest, StartsFullScreenAndSettledWithTheWindowsSizeAsWindowedSize)
{
	ASSERT_GT(myScreenWidth, 0);
	EXPECT_TRUE(WindowManager::IsFullscreen());
	EXPECT_TRUE(myManager.IsSettled());
	EXPECT_EQ(WindowManager::GetScreenSize(), myScreen);
	EXPECT_EQ(WindowManager::GetResolution(), myScreen);
	myManager.SetFullscreen(false);
	EXPECT_EQ(WindowManager::GetResolution(), myScreen) << "the window's rectangle at the start";
}

TEST_F(WindowManagerTest, TheDesktopSizeMeansFullScreenAndKeepsTheWindowedSize)
{
	WindowManager::SetResolution(640, 360);
	EXPECT_FALSE(WindowManager::IsFullscreen());
	EXPECT_FALSE(myManager.IsSettled());
	EXPECT_EQ(WindowManager::GetResolution(), (Vesk::PixelSize{ 640, 360 }));

	WindowManager::SetResolution(myScreen.width, myScreen.height);
	EXPECT_TRUE(WindowManager::IsFullscreen());
	EXPECT_EQ(WindowManager::GetResolution(), myScreen);
	myManager.SetFullscreen(false);
	EXPECT_EQ(WindowManager::GetResolution(), (Vesk::PixelSize{ 640, 360 }));
}

// A new windowed size waits while the window is full screen; switching to windowed then places a
// centred window with exactly that client area, the engine hears an eighth of it as target and
// resolution and measures the client area itself, and the listeners run once, at the next
// logic frame.
TEST_F(WindowManagerTest, ChangesReachTheWindowTheEngineAndTheListenersOnce)
{
	int notified = 0;
	WindowManager::GetResizeListeners().SubscribeLambda([&] { ++notified; });
	const Vesk::PixelSize startTarget = myEngine.Get().GetTargetSize();

	WindowManager::SetWindowedSize(640, 360);
	EXPECT_FALSE(myManager.IsSettled());
	EXPECT_FALSE(myManager.Apply());
	EXPECT_TRUE(myManager.IsSettled());
	EXPECT_EQ(myEngine.Get().GetTargetSize(), startTarget);
	EXPECT_FALSE(myManager.NotifyResized());

	myManager.SetFullscreen(false);
	EndRenderFrame();
	const RECT window = WindowRect();
	const RECT client = ClientRect();
	EXPECT_EQ(client.right - client.left, 640);
	EXPECT_EQ(client.bottom - client.top, 360);
	EXPECT_EQ(window.left, myScreenWidth / 2 - (window.right - window.left) / 2);
	EXPECT_EQ(window.top, myScreenHeight / 2 - (window.bottom - window.top) / 2);
	EXPECT_EQ(myEngine.Get().GetTargetSize(), (Vesk::PixelSize{ 80, 45 }));
	EXPECT_EQ(myEngine.Get().GetRenderSize(), (Vesk::PixelSize{ 640, 360 }));
	EXPECT_TRUE(myManager.IsSettled());
	EXPECT_EQ(notified, 0) << "listeners run on the logic thread, never during the change";
	EXPECT_TRUE(myManager.NotifyResized());
	EXPECT_FALSE(myManager.NotifyResized());
	EXPECT_EQ(notified, 1);

	WindowManager::SetResolution(myScreen.width, myScreen.height);
	EndRenderFrame();
	EXPECT_EQ(WindowRect().left, 0);
	EXPECT_EQ(WindowRect().right, myScreenWidth);
	EXPECT_EQ(myEngine.Get().GetTargetSize(), (Vesk::PixelSize{ myScreen.width / 8, myScreen.height / 8 }));
	EXPECT_EQ(myEngine.Get().GetRenderSize(), myScreen);
	EXPECT_TRUE(myManager.NotifyResized());
	EXPECT_EQ(notified, 2);
}

// A change asked for after the render thread applied the last one must not be settled away by the
// end of that render frame: the logic thread waits for it to be applied.
TEST_F(WindowManagerTest, AChangeAskedForAfterApplyKeepsTheWindowUnsettled)
{
	myManager.SetFullscreen(false);
	EXPECT_TRUE(myManager.Apply());
	WindowManager::SetWindowedSize(320, 240);
	myManager.SetSettled();
	EXPECT_FALSE(myManager.IsSettled());
	EndRenderFrame();
	EXPECT_TRUE(myManager.IsSettled());
	EXPECT_EQ(ClientRect().right, 320);
}

// The logic thread asks and reads while the main thread applies; every value crosses under the
// manager's lock (a data race here is what ThreadSanitizer reports).
TEST_F(WindowManagerTest, RequestsFromTheLogicThreadMeetApplyOnTheMainThread)
{
	constexpr int Changes = 100;
	std::atomic<bool> done = false;
	std::thread logic([&] {
		for (int change = 0; change < Changes; ++change)
		{
			while (!myManager.IsSettled())
			{
				std::this_thread::yield();
			}
			WindowManager::SetResolution(static_cast<unsigned int>(200 + change), 150);
			EXPECT_FALSE(WindowManager::IsFullscreen());
			EXPECT_EQ(WindowManager::GetResolution().height, 150u);
		}
		done = true;
	});
	while (!done)
	{
		EndRenderFrame();
	}
	logic.join();
	EndRenderFrame();
	EXPECT_EQ(ClientRect().right, 200 + Changes - 1);
}

namespace
{
	struct OutsideResize
	{
		const char* name;
		bool windowed;
		// A windowed size the game asks for before the window system's change is taken.
		std::optional<Vesk::PixelSize> asked;
		SDL_WindowEventID event;
		bool taken;
	};

	void PrintTo(const OutsideResize& aRow, std::ostream* aStream)
	{
		*aStream << aRow.name;
	}


	const Vesk::PixelSize ourDragged{ 800, 450 };

	class WindowManagerOutsideResizeTest : public WindowManagerTest, public testing::WithParamInterface<OutsideResize>
	{
	};

	// A window at 640 x 360 as the game asked, or full screen, changed by the window system: a windowed
	// client area of another size becomes the resolution and is announced once, and the window is left
	// as it is; a change the game asked for and that still waits is placed instead, a minimised window
	// has no size to take and full screen keeps the desktop's.
	TEST_P(WindowManagerOutsideResizeTest, AWindowedSizeFromOutsideBecomesTheResolution)
	{
		const OutsideResize& row = GetParam();
		if (row.windowed)
		{
			myManager.SetFullscreen(false);
			WindowManager::SetWindowedSize(640, 360);
			EndRenderFrame();
			myManager.NotifyResized();
		}
		const Vesk::PixelSize before = WindowManager::GetResolution();
		if (row.asked)
		{
			WindowManager::SetWindowedSize(row.asked->width, row.asked->height);
		}
		PushWindowEvent(row.event, ourDragged);
		myManager.TakeOutsideSize();

		const Vesk::PixelSize expected = row.taken ? ourDragged : row.asked.value_or(before);
		EXPECT_EQ(WindowManager::GetResolution(), expected);
		EXPECT_EQ(WindowManager::IsFullscreen(), !row.windowed);
		EXPECT_EQ(myManager.NotifyResized(), row.taken);
		EXPECT_FALSE(myManager.NotifyResized());
		EXPECT_EQ(myManager.Apply(), row.asked.has_value()) << "the window placed by the manager";
	}

	INSTANTIATE_TEST_SUITE_P(WindowManagerTest, WindowManagerOutsideResizeTest,
		testing::Values(OutsideResize{ "Dragged", true, std::nullopt, SDL_WINDOWEVENT_SIZE_CHANGED, true },
			OutsideResize{ "DraggedWhileASizeWaits", true, Vesk::PixelSize{ 320, 240 }, SDL_WINDOWEVENT_SIZE_CHANGED, false },
			OutsideResize{ "Minimised", true, std::nullopt, SDL_WINDOWEVENT_MINIMIZED, false },
			OutsideResize{ "FullScreen", false, std::nullopt, SDL_WINDOWEVENT_SIZE_CHANGED, false }),
		[](const testing::TestParamInfo<OutsideResize>& anInfo) { return std::string(anInfo.param.name); });
}
