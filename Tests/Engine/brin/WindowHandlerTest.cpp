/*
 * Checks the window handler against real Win32 windows: the size and style it creates, the
 * messages its callback sees, the quit message and the adoption of an existing window. A test
 * fills the fixture's parameters first, since the fixture's Init hands them to the handler and
 * keeps the window it gives back. The tests share the thread's message queue, so the fixture
 * empties it before and after.
 */
#include <gtest/gtest.h>

#include "Engine/brin/WindowHandler.h"
#include "PendingMessages.h"

#include <algorithm>
#include <vector>

// A window handler of its own, without an engine; its window is destroyed afterwards.
class WindowHandlerTest : public testing::Test
{
protected:
	WindowHandlerTest() { TakePendingMessages(); }

	~WindowHandlerTest() override
	{
		if (myWindow != nullptr)
		{
			DestroyWindow(*myWindow);
		}
		// Destroying the window can post a quit message, which would otherwise stay queued for the
		// next test on this thread.
		TakePendingMessages();
	}

	void Init()
	{
		ASSERT_TRUE(myHandler.Init(myParameters, &myParameters.hInstance, &myWindow));
		ASSERT_NE(myWindow, nullptr);
	}

	// Messages reach the callback until the window is destroyed, after the test's body.
	std::vector<UINT> mySeen;
	Vesk::EngineCreateParameters myParameters;
	Vesk::WindowHandler myHandler;
	HWND* myWindow = nullptr;
};

TEST_F(WindowHandlerTest, AFramedWindowGetsExactlyTheClientSizeAskedFor)
{
	myParameters.windowStyle = 0;
	myParameters.windowSize = { 640, 360 };
	Init();
	RECT client{};
	ASSERT_TRUE(GetClientRect(*myWindow, &client));
	EXPECT_EQ(client.right - client.left, 640);
	EXPECT_EQ(client.bottom - client.top, 360);
	// WS_VISIBLE is masked out because a shown window carries it, while FramedStyle does not.
	EXPECT_EQ(GetWindowLongPtrW(*myWindow, GWL_STYLE) & ~static_cast<LONG_PTR>(WS_VISIBLE),
		static_cast<LONG_PTR>(Vesk::WindowHandler::FramedStyle));
	EXPECT_EQ(myHandler.GetInitialSize(), (Vesk::PixelSize{ 640, 360 }));
	EXPECT_NE(myParameters.hInstance, nullptr);
}

TEST_F(WindowHandlerTest, APopupWindowCoversTheScreenWhateverTheWindowSize)
{
	myParameters.windowStyle = 1;
	myParameters.windowSize = { 640, 360 };
	Init();
	RECT window{};
	ASSERT_TRUE(GetWindowRect(*myWindow, &window));
	EXPECT_EQ(window.left, 0);
	EXPECT_EQ(window.top, 0);
	EXPECT_EQ(window.right, GetSystemMetrics(SM_CXSCREEN));
	EXPECT_EQ(window.bottom, GetSystemMetrics(SM_CYSCREEN));
	// The outer size still reports the 640 by 360 asked for, not the screen the window covers.
	EXPECT_EQ(myHandler.GetOuterSize(), (Vesk::PixelSize{ 640, 360 }));
}

TEST_F(WindowHandlerTest, WindowStylesByValue)
{
	EXPECT_EQ(Vesk::WindowHandler::GetWindowStyle(0), 0x00CF0000u);
	EXPECT_EQ(Vesk::WindowHandler::GetWindowStyle(1), 0x96000000u);
	EXPECT_EQ(Vesk::WindowHandler::GetWindowStyle(2), 0u);
}

TEST_F(WindowHandlerTest, TheCallbackSeesEveryMessageFirst)
{
	myParameters.windowCallback = [this](HWND, uint32_t aMessage, uint64_t, int64_t) -> int64_t
	{
		mySeen.push_back(aMessage);
		return 0;
	};
	Init();
	// Drops what Init logged, so a WM_SIZE found below came after it. No message loop runs here:
	// it must arrive during SetResolution.
	mySeen.clear();
	myHandler.SetResolution({ 300, 200 });
	EXPECT_NE(std::find(mySeen.begin(), mySeen.end(), WM_SIZE), mySeen.end());
}

TEST_F(WindowHandlerTest, DestroyingTheWindowPostsTheQuitMessage)
{
	myParameters.windowCallback = [](HWND, uint32_t, uint64_t, int64_t) -> int64_t { return 0; };
	Init();
	myHandler.DestroyWindow();
	EXPECT_TRUE(TakePendingMessages());
}

TEST_F(WindowHandlerTest, ACallbackThatClaimsTheDestroyMessageSuppressesTheQuitMessage)
{
	// A nonzero return claims the message, so the handler's own answer to WM_DESTROY, posting the
	// quit message, is not reached.
	myParameters.windowCallback = [](HWND, uint32_t aMessage, uint64_t, int64_t) -> int64_t { return aMessage == WM_DESTROY ? 1 : 0; };
	Init();
	myHandler.DestroyWindow();
	EXPECT_FALSE(TakePendingMessages());
}

TEST_F(WindowHandlerTest, AnExistingWindowIsAdoptedNotCreated)
{
	Init();
	HWND existing = *myWindow;
	Vesk::EngineCreateParameters parameters;
	HWND* adopted = &existing;
	{
		// The inner scope ends the second handler while the window and myHandler live on.
		Vesk::WindowHandler second;
		ASSERT_TRUE(second.Init(parameters, &parameters.hInstance, &adopted));
		EXPECT_EQ(adopted, &existing);
		EXPECT_EQ(second.GetWindowHandle(), existing);
	}
	// The handler that adopted it is gone: messages get the default handling, and reach no handler.
	EXPECT_EQ(GetWindowLongPtrW(existing, GWLP_USERDATA), 0);
	EXPECT_EQ(Vesk::WindowHandler::WndProc(existing, WM_SIZE, 0, 0), 0);
}
