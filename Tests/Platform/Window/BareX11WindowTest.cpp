#include "WindowTestFixture.h"

#include <SDL_syswm.h>
#include <X11/Xlib.h>

#include <cstring>

// Only the x11 video driver shows what the X server made of the window. On a display without a
// window manager (Xvfb) nobody acts on a full-screen request, so the window must place itself:
//   xvfb-run -s "-screen 0 1920x1080x24" env SDL_VIDEODRIVER=x11 PlatformTests --gtest_filter='BareX11*'
namespace
{
	constexpr DWORD PopupStyle = WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN;
	constexpr DWORD FixedWindowStyle = WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX;
	constexpr UINT PlaceFlags = SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER;
}

class BareX11WindowTest : public WindowTest
{
protected:
	void SetUp() override
	{
		WindowTest::SetUp();
		const char* driver = SDL_GetCurrentVideoDriver();
		if (driver == nullptr || std::strcmp(driver, "x11") != 0)
		{
			GTEST_SKIP() << "needs SDL's x11 video driver";
		}
	}

	// The window's rectangle as the X server holds it.
	static SDL_Rect ServerRect(HWND aWindow)
	{
		SDL_SysWMinfo info;
		SDL_VERSION(&info.version);
		EXPECT_EQ(SDL_GetWindowWMInfo(Platform::GetSdlWindow(aWindow), &info), SDL_TRUE) << SDL_GetError();
		XSync(info.info.x11.display, False);
		XWindowAttributes attributes{};
		EXPECT_NE(XGetWindowAttributes(info.info.x11.display, info.info.x11.window, &attributes), 0);
		return { attributes.x, attributes.y, attributes.width, attributes.height };
	}

	static void ExpectServerRect(HWND aWindow, const SDL_Rect& anExpected)
	{
		const SDL_Rect rect = ServerRect(aWindow);
		EXPECT_EQ(rect.x, anExpected.x);
		EXPECT_EQ(rect.y, anExpected.y);
		EXPECT_EQ(rect.w, anExpected.w);
		EXPECT_EQ(rect.h, anExpected.h);
	}
};

TEST_F(BareX11WindowTest, FullScreenCoversTheScreenAndAWindowGetsItsSizeBack)
{
	const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
	const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
	const HWND window = Create(FixedWindowStyle | WS_VISIBLE, 0, 0, 640, 360);
	ASSERT_NE(window, nullptr);
	PumpAll();

	for (int round = 0; round < 2; ++round)
	{
		SCOPED_TRACE(round);
		SetWindowLongPtrW(window, GWL_STYLE, PopupStyle);
		ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, screenWidth, screenHeight, PlaceFlags));
		PumpAll();
		ExpectServerRect(window, { 0, 0, screenWidth, screenHeight });

		SetWindowLongPtrW(window, GWL_STYLE, FixedWindowStyle);
		const int x = screenWidth / 2 - 427;
		const int y = screenHeight / 2 - 240;
		ASSERT_TRUE(SetWindowPos(window, nullptr, x, y, 854, 480, PlaceFlags));
		PumpAll();
		ExpectServerRect(window, { x, y, 854, 480 });
	}
}
