/*
 * Checks how window styles, positions and sizes given through the Windows-style calls turn into
 * SDL window state, and which WM_SIZE messages the procedure gets on the way. Most tests create a
 * window, clear ourReceived, change the style or placement, and then compare the client rectangle,
 * the SDL flags and the recorded sizes. A size can arrive in two ways: directly during a placement
 * call, or later from an SDL event that PumpAll dispatches. The remaining tests cover class
 * registration, dead handles, system metrics and raw input registration.
 */
#include "WindowTestFixture.h"

namespace
{
	constexpr DWORD PopupStyle = 0x96000000;
	constexpr DWORD FramedWindowStyle = 0x00CF0000;
	constexpr DWORD FixedWindowStyle = 0x00CA0000;
	// Differs from PlaceFlags only by SWP_NOMOVE (0x2), so with these flags the position arguments
	// are ignored.
	constexpr UINT ResizeFlags = 0x246;
	constexpr UINT PlaceFlags = 0x244;

	// The cast lets results compare with unsigned literals. A rectangle whose right edge lies left
	// of its left edge would wrap to a huge value instead of going negative.
	SIZE_T Width(const RECT& aRect)
	{
		return static_cast<SIZE_T>(aRect.right - aRect.left);
	}

	SIZE_T Height(const RECT& aRect)
	{
		return static_cast<SIZE_T>(aRect.bottom - aRect.top);
	}

	bool IsFullScreen(HWND aWindow)
	{
		// The flag is made of several bits and contains the plain SDL_WINDOW_FULLSCREEN bit, so
		// the whole mask is compared; a test for nonzero would also accept exclusive full screen.
		return (SDL_GetWindowFlags(Platform::GetSdlWindow(aWindow)) & SDL_WINDOW_FULLSCREEN_DESKTOP) ==
			SDL_WINDOW_FULLSCREEN_DESKTOP;
	}
}

TEST_F(WindowTest, StyleDefinitionsHaveTheWindowsValues)
{
	// The other tests pass the bare numbers, so this ties them to the named flags: popup
	// 0x80000000, visible 0x10000000, and the clip flags 0x04000000 and 0x02000000 add up to
	// 0x96000000.
	EXPECT_EQ(WS_OVERLAPPEDWINDOW, FramedWindowStyle);
	EXPECT_EQ(WS_POPUP | WS_VISIBLE | WS_CLIPSIBLINGS | WS_CLIPCHILDREN, PopupStyle);
	EXPECT_EQ(WS_CAPTION | WS_SYSMENU | WS_MINIMIZEBOX, FixedWindowStyle);
	EXPECT_EQ(SWP_NOMOVE | SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER, ResizeFlags);
	EXPECT_EQ(SWP_NOZORDER | SWP_SHOWWINDOW | SWP_NOOWNERZORDER, PlaceFlags);
	EXPECT_EQ(GWLP_USERDATA, -21);
	EXPECT_EQ(GWL_STYLE, -16);
}

TEST_F(WindowTest, FramedWindowIsSizedToItsClientArea)
{
	const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
	const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
	ASSERT_GT(screenWidth, 0);
	ASSERT_GT(screenHeight, 0);

	// As large as the screen but framed, so size alone must not make it full screen.
	const HWND window = Create(FramedWindowStyle, 0, 0, screenWidth, screenHeight);
	ASSERT_NE(window, nullptr);
	ShowWindow(window, SW_SHOWNORMAL);
	RECT outer{};
	RECT client{};
	ASSERT_TRUE(GetWindowRect(window, &outer));
	ASSERT_TRUE(GetClientRect(window, &client));
	// Whatever the outer rectangle has beyond the client area is the frame. Adding it to 640 by
	// 360 requests an outer size that leaves exactly that client area; with a frame of zero the
	// request is simply 640 by 360.
	const LONG frameWidth = static_cast<LONG>(Width(outer) - Width(client));
	const LONG frameHeight = static_cast<LONG>(Height(outer) - Height(client));
	ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, 640 + frameWidth, 360 + frameHeight, ResizeFlags));

	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(client.left, 0);
	EXPECT_EQ(client.top, 0);
	EXPECT_EQ(Width(client), 640u);
	EXPECT_EQ(Height(client), 360u);
	int sdlWidth = 0;
	int sdlHeight = 0;
	SDL_GetWindowSize(Platform::GetSdlWindow(window), &sdlWidth, &sdlHeight);
	EXPECT_EQ(sdlWidth, 640);
	EXPECT_EQ(sdlHeight, 360);
	const Uint32 flags = SDL_GetWindowFlags(Platform::GetSdlWindow(window));
	EXPECT_EQ(flags & SDL_WINDOW_BORDERLESS, 0u);
	// The framed style includes WS_THICKFRAME, which appears as SDL's resizable flag.
	// FixedWindowStyle lacks it, and the mode change test expects the flag to be clear.
	EXPECT_NE(flags & SDL_WINDOW_RESIZABLE, 0u);
	EXPECT_NE(flags & SDL_WINDOW_SHOWN, 0u);
	EXPECT_NE(flags & SDL_WINDOW_OPENGL, 0u);
	EXPECT_FALSE(IsFullScreen(window));
}

TEST_F(WindowTest, BorderlessPopupCoversTheScreenFullScreen)
{
	const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
	const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
	const HWND window = Create(PopupStyle, 0, 0, screenWidth, screenHeight);
	ASSERT_NE(window, nullptr);

	RECT outer{};
	RECT client{};
	ASSERT_TRUE(GetWindowRect(window, &outer));
	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(outer.left, 0);
	EXPECT_EQ(outer.top, 0);
	EXPECT_EQ(Width(outer), static_cast<SIZE_T>(screenWidth));
	EXPECT_EQ(Height(outer), static_cast<SIZE_T>(screenHeight));
	EXPECT_EQ(Width(client), static_cast<SIZE_T>(screenWidth));
	EXPECT_EQ(Height(client), static_cast<SIZE_T>(screenHeight));
	EXPECT_TRUE(IsFullScreen(window));
	EXPECT_NE(SDL_GetWindowFlags(Platform::GetSdlWindow(window)) & SDL_WINDOW_SHOWN, 0u);

	// Creation announced the size, as Windows does, so the engine sees a resize pending.
	const std::vector<Received> sizes = ReceivedOf(WM_SIZE);
	ASSERT_EQ(sizes.size(), 1u);
	// The width sits in the low word and the height in the high word: 640 by 360 packs to 360 *
	// 65536 + 640 = 23593600.
	EXPECT_EQ(sizes[0].lParam, MAKELPARAM(static_cast<WORD>(screenWidth), static_cast<WORD>(screenHeight)));
}

TEST_F(WindowTest, EveryModeChangeSendsTheNewSizeAtOnce)
{
	const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
	const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
	const HWND window = Create(PopupStyle, 0, 0, screenWidth, screenHeight);
	ASSERT_NE(window, nullptr);
	ourReceived.clear();

	// Windowed, as the window manager applies it: a client area of 640 by 360, centred.
	RECT frame{ 0, 0, 640, 360 };
	ASSERT_TRUE(AdjustWindowRectEx(&frame, FixedWindowStyle, FALSE, 0));
	// The style goes first because a changed frame style takes effect with the SetWindowPos that
	// follows.
	SetWindowLongPtrW(window, GWL_STYLE, FixedWindowStyle);
	const int width = frame.right - frame.left;
	const int height = frame.bottom - frame.top;
	// Centres the outer rectangle. On a screen of 1920 by 1080 with no frame this gives x = 960 -
	// 320 = 640 and y = 540 - 180 = 360.
	ASSERT_TRUE(SetWindowPos(window, nullptr, screenWidth / 2 - width / 2, screenHeight / 2 - height / 2, width, height,
		PlaceFlags));

	// No message has been pumped since the calls above, so this one WM_SIZE was sent from inside
	// them.
	std::vector<Received> sizes = ReceivedOf(WM_SIZE);
	ASSERT_EQ(sizes.size(), 1u) << "the size must not wait for the window library's report";
	EXPECT_EQ(sizes[0].lParam, MAKELPARAM(640, 360));
	RECT client{};
	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(Width(client), 640u);
	EXPECT_EQ(Height(client), 360u);
	POINT origin{ 0, 0 };
	ASSERT_TRUE(ClientToScreen(window, &origin));
	EXPECT_EQ(origin.x, screenWidth / 2 - 320);
	EXPECT_EQ(origin.y, screenHeight / 2 - 180);
	EXPECT_FALSE(IsFullScreen(window));
	EXPECT_EQ(SDL_GetWindowFlags(Platform::GetSdlWindow(window)) & SDL_WINDOW_RESIZABLE, 0u);

	// The window library's own reports then settle on the same size.
	PumpAll();
	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(Width(client), 640u);
	EXPECT_EQ(Height(client), 360u);
	// Pumping may add further WM_SIZE calls; only the last has to agree with the requested size.
	EXPECT_EQ(ReceivedOf(WM_SIZE).back().lParam, MAKELPARAM(640, 360));

	// Back to full screen.
	ourReceived.clear();
	SetWindowLongPtrW(window, GWL_STYLE, PopupStyle);
	ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, screenWidth, screenHeight, PlaceFlags));
	sizes = ReceivedOf(WM_SIZE);
	ASSERT_EQ(sizes.size(), 1u);
	EXPECT_EQ(sizes[0].lParam, MAKELPARAM(static_cast<WORD>(screenWidth), static_cast<WORD>(screenHeight)));
	EXPECT_TRUE(IsFullScreen(window));
}

TEST_F(WindowTest, AModeChangeThatKeepsTheSizeStillSendsASize)
{
	const int screenWidth = GetSystemMetrics(SM_CXSCREEN);
	const int screenHeight = GetSystemMetrics(SM_CYSCREEN);
	// Already as large as the screen, so the switch to the popup style below changes the mode and
	// not the size.
	const HWND window = Create(FixedWindowStyle | WS_VISIBLE, 0, 0, screenWidth, screenHeight);
	ASSERT_NE(window, nullptr);
	EXPECT_FALSE(IsFullScreen(window));
	PumpAll();
	ourReceived.clear();

	SetWindowLongPtrW(window, GWL_STYLE, PopupStyle);
	// SWP_NOMOVE and SWP_NOSIZE make the four zeros meaningless; the call only applies the style
	// set just before.
	ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER));
	EXPECT_EQ(ReceivedOf(WM_SIZE).size(), 1u);
	EXPECT_TRUE(IsFullScreen(window));

	// Placing it again without any change is no mode change.
	ourReceived.clear();
	ASSERT_TRUE(SetWindowPos(window, nullptr, 0, 0, 0, 0, SWP_NOMOVE | SWP_NOSIZE | SWP_NOZORDER));
	EXPECT_TRUE(ReceivedOf(WM_SIZE).empty());
}

TEST_F(WindowTest, LateSizeReportsOfTheWindowLibraryAreFollowed)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 10, 20, 640, 480);
	ASSERT_NE(window, nullptr);
	PumpAll();
	ourReceived.clear();

	// A report that only repeats the known size says nothing new.
	PushWindowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED, 640, 480);
	PumpAll();
	EXPECT_TRUE(ReceivedOf(WM_SIZE).empty());

	// The window manager gave another size than the one asked for.
	PushWindowEvent(window, SDL_WINDOWEVENT_SIZE_CHANGED, 600, 400);
	PumpAll();
	std::vector<Received> sizes = ReceivedOf(WM_SIZE);
	ASSERT_EQ(sizes.size(), 1u);
	EXPECT_EQ(sizes[0].wParam, SIZE_RESTORED);
	EXPECT_EQ(sizes[0].lParam, MAKELPARAM(600, 400));
	RECT client{};
	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(Width(client), 600u);
	EXPECT_EQ(Height(client), 400u);

	// Minimised, a window has no client area; restored, it has SDL's size again.
	ourReceived.clear();
	PushWindowEvent(window, SDL_WINDOWEVENT_MINIMIZED);
	PumpAll();
	sizes = ReceivedOf(WM_SIZE);
	ASSERT_EQ(sizes.size(), 1u);
	EXPECT_EQ(sizes[0].wParam, SIZE_MINIMIZED);
	EXPECT_EQ(sizes[0].lParam, 0);
	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(Width(client), 0u);
	EXPECT_EQ(Height(client), 0u);

	ourReceived.clear();
	PushWindowEvent(window, SDL_WINDOWEVENT_RESTORED);
	PumpAll();
	sizes = ReceivedOf(WM_SIZE);
	ASSERT_EQ(sizes.size(), 1u);
	int sdlWidth = 0;
	int sdlHeight = 0;
	// Pushed events do not resize the real SDL window, so the expected size is read from SDL
	// rather than assumed to be the reported 600 by 400.
	SDL_GetWindowSize(Platform::GetSdlWindow(window), &sdlWidth, &sdlHeight);
	EXPECT_EQ(sizes[0].lParam, MAKELPARAM(static_cast<WORD>(sdlWidth), static_cast<WORD>(sdlHeight)));
	ASSERT_TRUE(GetClientRect(window, &client));
	EXPECT_EQ(Width(client), static_cast<SIZE_T>(sdlWidth));
}

TEST_F(WindowTest, WindowDataStylesAndVisibility)
{
	const HWND window = Create(FixedWindowStyle, 0, 0, 200, 100, L"T\u00e4rnwick \u2713");
	ASSERT_NE(window, nullptr);
	// The wide title has to reach SDL as UTF-8: U+00E4 becomes two bytes (c3 a4) and U+2713 three
	// (e2 9c 93).
	EXPECT_STREQ(SDL_GetWindowTitle(Platform::GetSdlWindow(window)), "T\xc3\xa4rnwick \xe2\x9c\x93");

	int object = 0;
	// The call returns the previous value, which is 0 for a new window.
	EXPECT_EQ(SetWindowLongPtrW(window, GWLP_USERDATA, reinterpret_cast<LONG_PTR>(&object)), 0);
	EXPECT_EQ(GetWindowLongPtrW(window, GWLP_USERDATA), reinterpret_cast<LONG_PTR>(&object));
	EXPECT_EQ(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)), FixedWindowStyle);
	// The extended style is the one that the fixture's Create passes for every window.
	EXPECT_EQ(GetWindowLongPtrW(window, GWL_EXSTYLE), static_cast<LONG_PTR>(WS_EX_APPWINDOW));

	// Created without WS_VISIBLE, it stays hidden until shown.
	EXPECT_NE(SDL_GetWindowFlags(Platform::GetSdlWindow(window)) & SDL_WINDOW_HIDDEN, 0u);
	// ShowWindow returns whether the window was visible before, not whether the call worked: false
	// here for a hidden window, true for the SW_HIDE below.
	EXPECT_FALSE(ShowWindow(window, SW_SHOWNORMAL));
	// Showing the window also sets WS_VISIBLE in the stored style, although it was created without
	// that bit.
	EXPECT_NE(static_cast<DWORD>(GetWindowLongPtrW(window, GWL_STYLE)) & WS_VISIBLE, 0u);
	EXPECT_NE(SDL_GetWindowFlags(Platform::GetSdlWindow(window)) & SDL_WINDOW_SHOWN, 0u);
	EXPECT_TRUE(ShowWindow(window, SW_HIDE));
	EXPECT_NE(SDL_GetWindowFlags(Platform::GetSdlWindow(window)) & SDL_WINDOW_HIDDEN, 0u);
}

TEST_F(WindowTest, ClassesRegisterOnceAndUnknownClassesAndDeadHandlesAreRefused)
{
	WNDCLASSEXW description{};
	description.cbSize = sizeof(WNDCLASSEXW);
	description.lpfnWndProc = &DefWindowProcW;
	description.lpszClassName = L"TestWindowClass";
	// Were this accepted, DefWindowProcW would replace the recording procedure and later tests
	// would see no messages.
	EXPECT_EQ(RegisterClassExW(&description), 0) << "the name is taken: the first class stays";
	description.lpszClassName = L"AnotherClass";
	// The new name is free, so the wrong cbSize is the only reason left for a refusal.
	description.cbSize = 48;
	EXPECT_EQ(RegisterClassExW(&description), 0) << "a record of the wrong size";
	EXPECT_EQ(RegisterClassExW(nullptr), 0);

	// Captured so that the printed reason can be checked as well as the null handle.
	testing::internal::CaptureStderr();
	EXPECT_EQ(CreateWindowExW(0, L"NoSuchClass", L"", WS_OVERLAPPEDWINDOW, 0, 0, 100, 100, nullptr, nullptr, nullptr,
				  nullptr),
		nullptr);
	EXPECT_NE(testing::internal::GetCapturedStderr().find("not registered"), std::string::npos);

	// The registered class keeps its own procedure.
	const HWND window = Create(WS_OVERLAPPEDWINDOW, 0, 0, 100, 100);
	ASSERT_NE(window, nullptr);
	// The procedure recorded this WM_SIZE, which DefWindowProcW in its place would not have done.
	EXPECT_EQ(ReceivedOf(WM_SIZE).size(), 1u);

	// A value that did not come from CreateWindowExW. Each call below has to recognise that and
	// report failure.
	const HWND dead = reinterpret_cast<HWND>(static_cast<std::uintptr_t>(0x1234));
	RECT rect{};
	POINT point{};
	EXPECT_FALSE(GetWindowRect(dead, &rect));
	EXPECT_FALSE(GetClientRect(dead, &rect));
	EXPECT_FALSE(ClientToScreen(dead, &point));
	EXPECT_FALSE(SetWindowPos(dead, nullptr, 0, 0, 10, 10, 0));
	EXPECT_FALSE(ShowWindow(dead, SW_SHOW));
	// Zero is both the failure result and a possible previous value, so the next line reads the
	// data back to show that the 5 was not kept.
	EXPECT_EQ(SetWindowLongPtrW(dead, GWLP_USERDATA, 5), 0);
	EXPECT_EQ(GetWindowLongPtrW(dead, GWLP_USERDATA), 0);
	EXPECT_FALSE(DestroyWindow(dead));
	EXPECT_EQ(Platform::GetSdlWindow(dead), nullptr);
}

TEST_F(WindowTest, SystemMetricsAndTheFrameOfThisPlatform)
{
	SDL_Rect screen{};
	ASSERT_EQ(SDL_GetDisplayBounds(0, &screen), 0);
	EXPECT_EQ(GetSystemMetrics(SM_CXSCREEN), screen.w);
	EXPECT_EQ(GetSystemMetrics(SM_CYSCREEN), screen.h);
	// The window manager draws the frame outside the window, so it takes no room of ours.
	EXPECT_EQ(GetSystemMetrics(SM_CYEDGE), 0);
	EXPECT_EQ(GetSystemMetrics(SM_CYSIZEFRAME), 0);
	RECT rect{ 10, 20, 1290, 740 };
	// With no frame to add, the rectangle of 1280 by 720 comes back unchanged.
	EXPECT_TRUE(AdjustWindowRectEx(&rect, WS_OVERLAPPEDWINDOW, FALSE, 0));
	EXPECT_EQ(rect.left, 10);
	EXPECT_EQ(rect.bottom, 740);

	EXPECT_NE(GetModuleHandleW(nullptr), nullptr);
	EXPECT_EQ(GetModuleHandleW(L"other.dll"), nullptr);
	const RAWINPUTDEVICE mouse{ 1, 2, RIDEV_INPUTSINK, nullptr };
	EXPECT_TRUE(RegisterRawInputDevices(&mouse, 1, sizeof(mouse)));
	// The record size is checked: sizeof is accepted above, 12 is refused.
	EXPECT_FALSE(RegisterRawInputDevices(&mouse, 1, 12));
}
