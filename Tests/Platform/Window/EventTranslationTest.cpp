/*
 * Feeds hand-made SDL events to TranslateEvent and compares the Windows message that comes back,
 * if there is one. Small builders fill in the events, and each test lists them with the expected
 * message in a table that CheckCases walks. What an event does not carry itself, such as held
 * buttons, modifiers or the window's place and size, travels beside it in an EventContext. The
 * expected values pin down the exact bit packing that code reading wParam and lParam relies on.
 */
#include <gtest/gtest.h>

#include "Platform/Window/EventTranslation.h"
#include "Platform/Window/WinMessages.h"

#include <optional>
#include <string>
#include <vector>

namespace
{
	// Nonzero, to differ from the 0 that a quit event must give.
	constexpr std::uint32_t WindowId = 7;

	// Keycode and scancode are passed separately so that a test can pair the letter of one
	// keyboard layout with the position of another.
	SDL_Event Key(SDL_EventType aType, SDL_Keycode aKeycode, SDL_Scancode aScancode, Uint16 aModifiers = KMOD_NONE,
		Uint8 aRepeat = 0)
	{
		SDL_Event event{};
		event.type = aType;
		event.key.windowID = WindowId;
		event.key.state = aType == SDL_KEYDOWN ? SDL_PRESSED : SDL_RELEASED;
		event.key.repeat = aRepeat;
		event.key.keysym.sym = aKeycode;
		event.key.keysym.scancode = aScancode;
		event.key.keysym.mod = aModifiers;
		return event;
	}

	// A motion event carries the held buttons itself, so the rows with a held button need no
	// context for it.
	SDL_Event Motion(Sint32 anX, Sint32 aY, Uint32 aButtons)
	{
		SDL_Event event{};
		event.type = SDL_MOUSEMOTION;
		event.motion.windowID = WindowId;
		event.motion.x = anX;
		event.motion.y = aY;
		event.motion.state = aButtons;
		return event;
	}

	// Sets no other held buttons; those come from the context.
	SDL_Event Button(SDL_EventType aType, Uint8 aButton, Sint32 anX, Sint32 aY)
	{
		SDL_Event event{};
		event.type = aType;
		event.button.windowID = WindowId;
		event.button.button = aButton;
		event.button.x = anX;
		event.button.y = aY;
		return event;
	}

	SDL_Event Wheel(float aNotches, bool aFlipped = false, Sint32 anX = 0, Sint32 aY = 0, Sint32 aHorizontal = 0)
	{
		SDL_Event event{};
		event.type = SDL_MOUSEWHEEL;
		event.wheel.windowID = WindowId;
		event.wheel.x = aHorizontal;
		// The whole-number field cuts half a notch to 0. The precise field keeps 0.5, and the
		// expected 60 can come from that one alone.
		event.wheel.y = static_cast<Sint32>(aNotches);
		event.wheel.preciseY = aNotches;
		event.wheel.direction = aFlipped ? SDL_MOUSEWHEEL_FLIPPED : SDL_MOUSEWHEEL_NORMAL;
		event.wheel.mouseX = anX;
		event.wheel.mouseY = aY;
		return event;
	}

	// The two numbers depend on the event: width and height for a size change, x and y for a move.
	SDL_Event WindowEvent(SDL_WindowEventID anEvent, Sint32 aFirst = 0, Sint32 aSecond = 0)
	{
		SDL_Event event{};
		event.type = SDL_WINDOWEVENT;
		event.window.windowID = WindowId;
		event.window.event = anEvent;
		event.window.data1 = aFirst;
		event.window.data2 = aSecond;
		return event;
	}

	// The window ID stays 0, as fits a quit event, which belongs to no window.
	SDL_Event OfType(SDL_EventType aType)
	{
		SDL_Event event{};
		event.type = aType;
		return event;
	}

	struct Expected
	{
		UINT message;
		WPARAM wParam;
		LPARAM lParam;
	};

	// An empty expectation means that the event must give no message.
	struct Case
	{
		std::string name;
		SDL_Event event;
		std::optional<Expected> expected;
		Platform::EventContext context{};
	};

	// The held buttons may include the one being released: with left and right held, left up must
	// report right alone.
	Platform::EventContext Held(std::uint32_t aButtons, SDL_Keymod aModifiers = KMOD_NONE)
	{
		Platform::EventContext context;
		context.heldButtons = aButtons;
		context.modifiers = aModifiers;
		return context;
	}

	// The origin turns wheel positions into screen coordinates; the size serves events that carry
	// none.
	Platform::EventContext WindowAt(LONG anX, LONG aY, LONG aWidth = 0, LONG aHeight = 0)
	{
		Platform::EventContext context;
		context.clientOrigin = POINT{ anX, aY };
		context.windowSize = POINT{ aWidth, aHeight };
		return context;
	}

	void CheckCases(const std::vector<Case>& aCases)
	{
		for (const Case& testCase : aCases)
		{
			SCOPED_TRACE(testCase.name);
			const std::optional<Platform::TranslatedMessage> message = Platform::TranslateEvent(testCase.event, testCase.context);
			// Both sides must agree before either is dereferenced. A mismatch leaves the function,
			// so the remaining rows do not run.
			ASSERT_EQ(message.has_value(), testCase.expected.has_value());
			if (!message)
			{
				continue;
			}
			EXPECT_EQ(message->message, testCase.expected->message);
			EXPECT_EQ(message->wParam, testCase.expected->wParam);
			EXPECT_EQ(message->lParam, testCase.expected->lParam);
			EXPECT_EQ(message->sdlWindowId, testCase.event.type == SDL_QUIT ? 0u : WindowId);
		}
	}

	// Bit 0 is a repeat count of 1, bit 29 means Alt is held, bit 30 that the key was down before,
	// and bit 31 that it is being released. A release thus sets bits 30 and 31, 0xC0000001, and
	// Alt adds 0x20000000.
	constexpr LPARAM FirstPress = 0x00000001;
	constexpr LPARAM Repeat = 0x40000001;
	constexpr LPARAM Release = 0xC0000001;
	constexpr LPARAM AltPress = 0x20000001;
	constexpr LPARAM AltRelease = 0xE0000001;
}

TEST(EventTranslation, KeysBecomeVirtualKeyMessagesPackedAsOnWindows)
{
	// Letters use the upper-case code, so SDL's 'w' (119) becomes 'W' (87). Function keys run on
	// from 112, so F12 is 112 + 11 = 123. Left and right Shift share one code, as do both Enter
	// keys.
	CheckCases({
		{ "W down", Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W), Expected{ WM_KEYDOWN, 'W', FirstPress } },
		{ "W held (auto-repeat)", Key(SDL_KEYDOWN, SDLK_w, SDL_SCANCODE_W, KMOD_NONE, 1), Expected{ WM_KEYDOWN, 'W', Repeat } },
		{ "W up", Key(SDL_KEYUP, SDLK_w, SDL_SCANCODE_W), Expected{ WM_KEYUP, 'W', Release } },
		{ "digit 7", Key(SDL_KEYDOWN, SDLK_7, SDL_SCANCODE_7), Expected{ WM_KEYDOWN, '7', FirstPress } },
		{ "digit 0", Key(SDL_KEYDOWN, SDLK_0, SDL_SCANCODE_0), Expected{ WM_KEYDOWN, '0', FirstPress } },
		{ "F1", Key(SDL_KEYDOWN, SDLK_F1, SDL_SCANCODE_F1), Expected{ WM_KEYDOWN, 112, FirstPress } },
		{ "F12", Key(SDL_KEYDOWN, SDLK_F12, SDL_SCANCODE_F12), Expected{ WM_KEYDOWN, 123, FirstPress } },
		{ "Escape", Key(SDL_KEYDOWN, SDLK_ESCAPE, SDL_SCANCODE_ESCAPE), Expected{ WM_KEYDOWN, 27, FirstPress } },
		{ "Enter", Key(SDL_KEYDOWN, SDLK_RETURN, SDL_SCANCODE_RETURN), Expected{ WM_KEYDOWN, 13, FirstPress } },
		{ "keypad Enter", Key(SDL_KEYDOWN, SDLK_KP_ENTER, SDL_SCANCODE_KP_ENTER), Expected{ WM_KEYDOWN, 13, FirstPress } },
		{ "Space", Key(SDL_KEYDOWN, SDLK_SPACE, SDL_SCANCODE_SPACE), Expected{ WM_KEYDOWN, 32, FirstPress } },
		{ "Tab", Key(SDL_KEYDOWN, SDLK_TAB, SDL_SCANCODE_TAB), Expected{ WM_KEYDOWN, 9, FirstPress } },
		{ "Backspace", Key(SDL_KEYDOWN, SDLK_BACKSPACE, SDL_SCANCODE_BACKSPACE), Expected{ WM_KEYDOWN, 8, FirstPress } },
		{ "Left", Key(SDL_KEYDOWN, SDLK_LEFT, SDL_SCANCODE_LEFT), Expected{ WM_KEYDOWN, 37, FirstPress } },
		{ "Up", Key(SDL_KEYDOWN, SDLK_UP, SDL_SCANCODE_UP), Expected{ WM_KEYDOWN, 38, FirstPress } },
		{ "Right", Key(SDL_KEYDOWN, SDLK_RIGHT, SDL_SCANCODE_RIGHT), Expected{ WM_KEYDOWN, 39, FirstPress } },
		{ "Down", Key(SDL_KEYDOWN, SDLK_DOWN, SDL_SCANCODE_DOWN), Expected{ WM_KEYDOWN, 40, FirstPress } },
		{ "keypad 5", Key(SDL_KEYDOWN, SDLK_KP_5, SDL_SCANCODE_KP_5), Expected{ WM_KEYDOWN, VK_NUMPAD5, FirstPress } },
		{ "left Shift", Key(SDL_KEYDOWN, SDLK_LSHIFT, SDL_SCANCODE_LSHIFT, KMOD_LSHIFT), Expected{ WM_KEYDOWN, 16, FirstPress } },
		{ "right Shift", Key(SDL_KEYDOWN, SDLK_RSHIFT, SDL_SCANCODE_RSHIFT, KMOD_RSHIFT), Expected{ WM_KEYDOWN, 16, FirstPress } },
		{ "left Ctrl", Key(SDL_KEYDOWN, SDLK_LCTRL, SDL_SCANCODE_LCTRL, KMOD_LCTRL), Expected{ WM_KEYDOWN, 17, FirstPress } },
		{ "right Ctrl up", Key(SDL_KEYUP, SDLK_RCTRL, SDL_SCANCODE_RCTRL), Expected{ WM_KEYUP, 17, Release } },
		{ "a key without a virtual key", Key(SDL_KEYDOWN, SDLK_MUTE, SDL_SCANCODE_MUTE), std::nullopt },
	});
}

TEST(EventTranslation, AltAndF10AreSystemKeysUnlessCtrlIsHeld)
{
	// The message kind and the Alt bit are separate. Releasing Alt itself is a system key without
	// the bit, because the modifier is already gone, and so is F10. Ctrl+Alt+X is an ordinary key
	// that keeps the bit.
	CheckCases({
		{ "left Alt down", Key(SDL_KEYDOWN, SDLK_LALT, SDL_SCANCODE_LALT, KMOD_LALT), Expected{ WM_SYSKEYDOWN, 18, AltPress } },
		{ "right Alt up", Key(SDL_KEYUP, SDLK_RALT, SDL_SCANCODE_RALT), Expected{ WM_SYSKEYUP, 18, Release } },
		{ "Alt+F4", Key(SDL_KEYDOWN, SDLK_F4, SDL_SCANCODE_F4, KMOD_LALT), Expected{ WM_SYSKEYDOWN, 115, AltPress } },
		{ "A released under Alt", Key(SDL_KEYUP, SDLK_a, SDL_SCANCODE_A, KMOD_LALT), Expected{ WM_SYSKEYUP, 'A', AltRelease } },
		{ "F10", Key(SDL_KEYDOWN, SDLK_F10, SDL_SCANCODE_F10), Expected{ WM_SYSKEYDOWN, 121, FirstPress } },
		{ "Ctrl+Alt+X", Key(SDL_KEYDOWN, SDLK_x, SDL_SCANCODE_X, KMOD_LCTRL | KMOD_LALT), Expected{ WM_KEYDOWN, 'X', AltPress } },
	});
}

TEST(EventTranslation, LettersAndPunctuationFollowTheLayoutAndTheTopRowGivesDigits)
{
	// Letters follow the keycode, so A on the Q position stays 'A'. The top row follows the
	// position, so an ampersand there gives '1'. A Cyrillic letter has no Latin code and falls
	// back to its position.
	CheckCases({
		{ "AZERTY A on the Q position", Key(SDL_KEYDOWN, SDLK_a, SDL_SCANCODE_Q), Expected{ WM_KEYDOWN, 'A', FirstPress } },
		{ "AZERTY M on the semicolon position", Key(SDL_KEYDOWN, SDLK_m, SDL_SCANCODE_SEMICOLON), Expected{ WM_KEYDOWN, 'M', FirstPress } },
		{ "AZERTY comma on the M position", Key(SDL_KEYDOWN, SDLK_COMMA, SDL_SCANCODE_M), Expected{ WM_KEYDOWN, VK_OEM_COMMA, FirstPress } },
		{ "AZERTY ampersand on the 1 position", Key(SDL_KEYDOWN, SDLK_AMPERSAND, SDL_SCANCODE_1), Expected{ WM_KEYDOWN, '1', FirstPress } },
		{ "AZERTY quote on the 4 position", Key(SDL_KEYDOWN, SDLK_QUOTE, SDL_SCANCODE_4), Expected{ WM_KEYDOWN, '4', FirstPress } },
		{ "Cyrillic letter on the A position", Key(SDL_KEYDOWN, 0x0444, SDL_SCANCODE_A), Expected{ WM_KEYDOWN, 'A', FirstPress } },
		{ "US minus", Key(SDL_KEYDOWN, SDLK_MINUS, SDL_SCANCODE_MINUS), Expected{ WM_KEYDOWN, VK_OEM_MINUS, FirstPress } },
	});
}

TEST(EventTranslation, MouseMessagesCarrySignedClientCoordinatesAndButtonFlags)
{
	const std::uint32_t left = SDL_BUTTON_LMASK;
	const std::uint32_t right = SDL_BUTTON_RMASK;
	const std::uint32_t secondExtra = SDL_BUTTON_X2MASK;
	// A press counts its own button among the flags, a release does not. Extra buttons share one
	// message, and the high word of wParam tells them apart.
	CheckCases({
		{ "move with left held", Motion(100, 50, left), Expected{ WM_MOUSEMOVE, MK_LBUTTON, MAKELPARAM(100, 50) } },
		{ "move left of and above the window (captured)", Motion(-5, -7, 0), Expected{ WM_MOUSEMOVE, 0, 0xFFF9FFFB } },
		{ "move with Shift and Ctrl", Motion(1, 2, 0), Expected{ WM_MOUSEMOVE, MK_SHIFT | MK_CONTROL, MAKELPARAM(1, 2) },
			Held(0, static_cast<SDL_Keymod>(KMOD_LSHIFT | KMOD_RCTRL)) },
		{ "SDL button 1 is left", Button(SDL_MOUSEBUTTONDOWN, 1, 10, 20), Expected{ WM_LBUTTONDOWN, MK_LBUTTON, MAKELPARAM(10, 20) } },
		{ "SDL button 2 is middle", Button(SDL_MOUSEBUTTONDOWN, 2, 10, 20), Expected{ WM_MBUTTONDOWN, MK_MBUTTON, MAKELPARAM(10, 20) } },
		{ "SDL button 3 is right", Button(SDL_MOUSEBUTTONDOWN, 3, 10, 20), Expected{ WM_RBUTTONDOWN, MK_RBUTTON, MAKELPARAM(10, 20) } },
		{ "left up while right is held", Button(SDL_MOUSEBUTTONUP, 1, 3, 4), Expected{ WM_LBUTTONUP, MK_RBUTTON, MAKELPARAM(3, 4) },
			Held(left | right) },
		{ "middle up", Button(SDL_MOUSEBUTTONUP, 2, 0, 0), Expected{ WM_MBUTTONUP, 0, 0 }, Held(SDL_BUTTON_MMASK) },
		{ "right up", Button(SDL_MOUSEBUTTONUP, 3, 0, 0), Expected{ WM_RBUTTONUP, 0, 0 }, Held(right) },
		{ "first extra button down", Button(SDL_MOUSEBUTTONDOWN, 4, 5, 6),
			Expected{ WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON1, XBUTTON1), MAKELPARAM(5, 6) } },
		{ "second extra button up", Button(SDL_MOUSEBUTTONUP, 5, 5, 6), Expected{ WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON2), MAKELPARAM(5, 6) },
			Held(secondExtra) },
		{ "a sixth button has no message", Button(SDL_MOUSEBUTTONDOWN, 6, 0, 0), std::nullopt },
	});

	// Each coordinate is cut to 16 bits: -5 becomes 0xFFFB in the low half and -7 becomes 0xFFF9
	// in the high half. The signed macros recover both.
	const LPARAM outside = MAKELPARAM(static_cast<WORD>(-5), static_cast<WORD>(-7));
	EXPECT_EQ(outside, 0xFFF9FFFB);
	EXPECT_EQ(GET_X_LPARAM(outside), -5);
	EXPECT_EQ(GET_Y_LPARAM(outside), -7);
}

TEST(EventTranslation, WheelGives120PerNotchInTheHighWordAndTheCursorOnTheScreen)
{
	// The cursor at (30, 40) in a window at (100, 200) is reported at (130, 240) on the screen.
	// Two notches towards the user are -2 * 120 = -240, stored as 0xFF10, and a flipped wheel
	// reverses the sign. Without vertical movement there is no message.
	CheckCases({
		{ "one notch away", Wheel(1.0f, false, 30, 40), Expected{ WM_MOUSEWHEEL, MAKEWPARAM(0, 120), MAKELPARAM(130, 240) },
			WindowAt(100, 200) },
		{ "two notches towards", Wheel(-2.0f), Expected{ WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-240)), 0 } },
		{ "flipped direction", Wheel(1.0f, true), Expected{ WM_MOUSEWHEEL, MAKEWPARAM(0, static_cast<WORD>(-120)), 0 } },
		{ "half a notch", Wheel(0.5f), Expected{ WM_MOUSEWHEEL, MAKEWPARAM(0, 60), 0 } },
		{ "with left held", Wheel(1.0f), Expected{ WM_MOUSEWHEEL, MAKEWPARAM(MK_LBUTTON, 120), 0 }, Held(SDL_BUTTON_LMASK) },
		{ "horizontal only", Wheel(0.0f, false, 0, 0, 1), std::nullopt },
	});
	EXPECT_EQ(GET_WHEEL_DELTA_WPARAM(MAKEWPARAM(0, static_cast<WORD>(-240))), -240);
}

TEST(EventTranslation, WindowEventsBecomeCloseFocusAndSizeMessages)
{
	// A size change brings its own numbers, while restoring and maximising take the size from the
	// context. Minimising reports 0 by 0. A quit request becomes the same message as a click on
	// the close button.
	CheckCases({
		{ "close", WindowEvent(SDL_WINDOWEVENT_CLOSE), Expected{ WM_CLOSE, 0, 0 } },
		{ "focus lost", WindowEvent(SDL_WINDOWEVENT_FOCUS_LOST), Expected{ WM_KILLFOCUS, 0, 0 } },
		{ "focus gained", WindowEvent(SDL_WINDOWEVENT_FOCUS_GAINED), Expected{ WM_SETFOCUS, 0, 0 } },
		{ "size changed", WindowEvent(SDL_WINDOWEVENT_SIZE_CHANGED, 800, 600), Expected{ WM_SIZE, SIZE_RESTORED, MAKELPARAM(800, 600) } },
		{ "minimised", WindowEvent(SDL_WINDOWEVENT_MINIMIZED), Expected{ WM_SIZE, SIZE_MINIMIZED, 0 } },
		{ "restored", WindowEvent(SDL_WINDOWEVENT_RESTORED), Expected{ WM_SIZE, SIZE_RESTORED, MAKELPARAM(640, 480) },
			WindowAt(0, 0, 640, 480) },
		{ "maximised", WindowEvent(SDL_WINDOWEVENT_MAXIMIZED), Expected{ WM_SIZE, SIZE_MAXIMIZED, MAKELPARAM(1024, 768) },
			WindowAt(0, 0, 1024, 768) },
		{ "moved", WindowEvent(SDL_WINDOWEVENT_MOVED, 5, 5), std::nullopt },
		{ "quit request (a signal)", OfType(SDL_QUIT), Expected{ WM_CLOSE, 0, 0 } },
		{ "text input", OfType(SDL_TEXTINPUT), std::nullopt },
	});
}
