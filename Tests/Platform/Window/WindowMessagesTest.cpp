/*
 * Pushes SDL events and checks which Windows-style messages PeekMessageW gives for them, in which
 * order, and what the window procedure receives. An event becomes an MSG when the queue is peeked,
 * and the procedure sees it only once DispatchMessageW passes it on. The tests therefore compare
 * two records: the messages taken from the queue and the calls kept in ourReceived.
 */
#include "WindowTestFixture.h"

#include <algorithm>

namespace
{
	bool Contains(const std::vector<MSG>& aMessages, UINT aMessage)
	{
		return std::any_of(aMessages.begin(), aMessages.end(), [&](const MSG& aTaken) { return aTaken.message == aMessage; });
	}

	void PushKey(HWND aWindow, SDL_EventType aType, SDL_Keycode aKey, SDL_Scancode aScancode)
	{
		SDL_Event event{};
		event.type = aType;
		// The id is looked up through the live handle, so this helper cannot address a destroyed
		// window; the last test saves the id beforehand and fills its event by hand.
		event.key.windowID = SDL_GetWindowID(Platform::GetSdlWindow(aWindow));
		event.key.keysym.sym = aKey;
		event.key.keysym.scancode = aScancode;
		// A fatal assertion here leaves only this helper; the calling test goes on.
		ASSERT_EQ(SDL_PushEvent(&event), 1);
	}
}

TEST_F(WindowTest, ClosingTheWindowGivesCloseThenDestroyAndTheProcedureQuitRequest)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(window, nullptr);
	PumpAll();
	// Creating and pumping may already have recorded calls. Without clearing them, indexes 0 and 1
	// below would not be the close and the destroy.
	ourReceived.clear();
	PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);

	MSG message{};
	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_CLOSE);
	EXPECT_EQ(message.hwnd, window);
	// Nothing has been closed until now. The procedure passes WM_CLOSE to DefWindowProcW, which
	// destroys the window, and WM_DESTROY arrives by a direct call before the dispatch returns.
	DispatchMessageW(&message);

	ASSERT_EQ(ourReceived.size(), 2u);
	EXPECT_EQ(ourReceived[0].message, WM_CLOSE);
	EXPECT_EQ(ourReceived[1].message, WM_DESTROY);
	EXPECT_EQ(ourReceived[1].window, window);

	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_QUIT);
	// A quit message belongs to no window, so its handle is null.
	EXPECT_EQ(message.hwnd, nullptr);
	EXPECT_EQ(message.wParam, 0u);
	EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));

	// The handle is dead for good.
	RECT rect{};
	EXPECT_FALSE(GetClientRect(window, &rect));
	EXPECT_FALSE(DestroyWindow(window));
	EXPECT_EQ(Platform::GetSdlWindow(window), nullptr);
}

TEST_F(WindowTest, ACallbackClaimingDestroyLeavesNoQuitMessage)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(window, nullptr);
	// With the flag set, the procedure gives WM_DESTROY to DefWindowProcW instead of calling
	// PostQuitMessage, so the window goes but no quit follows.
	ourCallbackClaimsDestroy = true;
	PushWindowEvent(window, SDL_WINDOWEVENT_CLOSE);

	const std::vector<MSG> taken = PumpAll();
	EXPECT_TRUE(Contains(taken, WM_CLOSE));
	EXPECT_FALSE(Contains(taken, WM_QUIT));
	EXPECT_EQ(ReceivedOf(WM_DESTROY).size(), 1u);
}

TEST_F(WindowTest, QuitMessageComesOnlyFromPostQuitMessageOnceAndInOrder)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(window, nullptr);

	PushKey(window, SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_A);
	MSG message{};
	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_KEYDOWN);
	EXPECT_EQ(message.wParam, static_cast<WPARAM>('A'));
	EXPECT_EQ(message.hwnd, window);

	// Two requests (the game's hook and the engine both ask) make one quit message, with the last code.
	PostQuitMessage(3);
	PostQuitMessage(0);
	PushKey(window, SDL_KEYUP, SDLK_a, SDL_SCANCODE_A);

	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_QUIT);
	EXPECT_EQ(message.wParam, 0u);
	// What came after the request stays queued behind it.
	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_KEYUP);
	EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, PeekWithoutRemovalAndFiltersLeaveOtherMessagesQueued)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(window, nullptr);
	PushKey(window, SDL_KEYDOWN, SDLK_b, SDL_SCANCODE_B);
	PushWindowEvent(window, SDL_WINDOWEVENT_FOCUS_LOST);

	MSG message{};
	// The filter passes over the key press queued ahead, and PM_NOREMOVE leaves the match in
	// place, so the unfiltered peeks below still find both messages in the order they were pushed.
	ASSERT_TRUE(PeekMessageW(&message, nullptr, WM_KILLFOCUS, WM_KILLFOCUS, PM_NOREMOVE));
	EXPECT_EQ(message.message, WM_KILLFOCUS);
	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_KEYDOWN);
	ASSERT_TRUE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
	EXPECT_EQ(message.message, WM_KILLFOCUS);
	EXPECT_FALSE(PeekMessageW(&message, nullptr, 0, 0, PM_REMOVE));
}

TEST_F(WindowTest, FocusLossAndInputReachTheProcedureOfTheirWindow)
{
	const HWND first = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	const HWND second = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	// The two events go to different windows, so the handle checks below would expose a dispatch
	// that ignored the window id.
	PushKey(second, SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE);
	PushWindowEvent(first, SDL_WINDOWEVENT_FOCUS_LOST);
	PumpAll();

	const std::vector<Received> keys = ReceivedOf(WM_KEYDOWN);
	ASSERT_EQ(keys.size(), 1u);
	EXPECT_EQ(keys[0].window, second);
	EXPECT_EQ(keys[0].wParam, static_cast<WPARAM>(VK_ESCAPE));
	const std::vector<Received> focus = ReceivedOf(WM_KILLFOCUS);
	ASSERT_EQ(focus.size(), 1u);
	EXPECT_EQ(focus[0].window, first);
}

TEST_F(WindowTest, QuitRequestOfTheWindowLibraryClosesEveryWindow)
{
	const HWND first = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	const HWND second = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(first, nullptr);
	ASSERT_NE(second, nullptr);
	SDL_Event quit{};
	quit.type = SDL_QUIT;
	ASSERT_EQ(SDL_PushEvent(&quit), 1);
	PumpAll();

	EXPECT_EQ(ReceivedOf(WM_CLOSE).size(), 2u);
	EXPECT_EQ(ReceivedOf(WM_DESTROY).size(), 2u);
	RECT rect{};
	EXPECT_FALSE(GetClientRect(first, &rect));
	EXPECT_FALSE(GetClientRect(second, &rect));
}

TEST_F(WindowTest, EventsOfADestroyedWindowAreDropped)
{
	const HWND window = Create(WS_OVERLAPPEDWINDOW | WS_VISIBLE, 0, 0, 320, 200);
	ASSERT_NE(window, nullptr);
	// Has to be read before the window is destroyed, since the handle leads to no SDL window
	// afterwards.
	const Uint32 sdlId = SDL_GetWindowID(Platform::GetSdlWindow(window));
	// Otherwise the destroy would post a quit message and the pump below would not come back
	// empty.
	ourCallbackClaimsDestroy = true;
	ASSERT_TRUE(DestroyWindow(window));

	SDL_Event event{};
	event.type = SDL_KEYDOWN;
	event.key.windowID = sdlId;
	event.key.keysym.sym = SDLK_a;
	event.key.keysym.scancode = SDL_SCANCODE_A;
	ASSERT_EQ(SDL_PushEvent(&event), 1);
	EXPECT_TRUE(PumpAll().empty());

	MSG stale{ window, WM_CLOSE, 0, 0, 0, {} };
	EXPECT_EQ(DispatchMessageW(&stale), 0);
	EXPECT_EQ(ReceivedOf(WM_CLOSE).size(), 0u);
}
