/*
 * Turns a single SDL event into the matching window message without keeping any state: everything
 * comes from the event and the EventContext. TranslateEvent chooses a helper by event type, and
 * the helpers pack wParam and lParam with the functions of WinMessages.h. The switch in
 * GetEventWindowId has to keep step with it: a type translated here but missing there would lose
 * its window's context and go to every window.
 */
#include "Platform/Window/EventTranslation.h"

#include "Platform/Window/VirtualKeys.h"
#include "Platform/Window/WinMessages.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace Platform
{
	namespace
	{
		// Clamps before narrowing: 40000 becomes 32767, where a plain cast would wrap to -25536.
		// Negative values keep their bits, so -5 becomes 0xFFFB and GET_X_LPARAM reads it back as
		// -5.
		WORD ToSignedWord(long aValue)
		{
			constexpr long lowest = std::numeric_limits<SHORT>::min();
			constexpr long highest = std::numeric_limits<SHORT>::max();
			return static_cast<WORD>(static_cast<SHORT>(std::clamp(aValue, lowest, highest)));
		}

		LPARAM PackPoint(long anX, long aY)
		{
			return MAKELPARAM(ToSignedWord(anX), ToSignedWord(aY));
		}

		// SDL's mask and the MK_ flags number the buttons differently, so each bit is mapped by
		// itself: the middle button is 0x02 in SDL's mask and 0x10 here.
		WORD GetMouseKeyFlags(std::uint32_t aButtons, SDL_Keymod aModifiers)
		{
			WORD flags = 0;
			flags |= (aButtons & SDL_BUTTON_LMASK) != 0 ? MK_LBUTTON : 0;
			flags |= (aButtons & SDL_BUTTON_RMASK) != 0 ? MK_RBUTTON : 0;
			flags |= (aButtons & SDL_BUTTON_MMASK) != 0 ? MK_MBUTTON : 0;
			flags |= (aButtons & SDL_BUTTON_X1MASK) != 0 ? MK_XBUTTON1 : 0;
			flags |= (aButtons & SDL_BUTTON_X2MASK) != 0 ? MK_XBUTTON2 : 0;
			flags |= (aModifiers & KMOD_SHIFT) != 0 ? MK_SHIFT : 0;
			flags |= (aModifiers & KMOD_CTRL) != 0 ? MK_CONTROL : 0;
			return flags;
		}

		std::optional<TranslatedMessage> TranslateKey(const SDL_KeyboardEvent& aKey)
		{
			const int virtualKey = GetVirtualKey(aKey.keysym);
			// A key without a virtual-key code gives no message at all.
			if (virtualKey == 0)
			{
				return std::nullopt;
			}
			const bool down = aKey.type == SDL_KEYDOWN;
			const bool altHeld = (aKey.keysym.mod & KMOD_ALT) != 0;
			const bool controlHeld = (aKey.keysym.mod & KMOD_CTRL) != 0;
			// As on Windows: F10, Alt itself and keys pressed with Alt (but not with Ctrl) are system keys.
			const bool systemKey = virtualKey == VK_F10 || ((altHeld || virtualKey == VK_MENU) && !controlHeld);

			// Bit 29 tells that Alt is held, bit 30 that the key was down before, bit 31 that it
			// is being released. Without Alt, a first press gives 0x00000001, a repeat 0x40000001
			// and a release 0xC0000001.
			DWORD packed = 1; // repeat count
			packed |= altHeld ? (1u << 29) : 0u;
			packed |= (!down || aKey.repeat != 0) ? (1u << 30) : 0u;
			packed |= !down ? (1u << 31) : 0u;

			UINT message = down ? WM_KEYDOWN : WM_KEYUP;
			if (systemKey)
			{
				message = down ? WM_SYSKEYDOWN : WM_SYSKEYUP;
			}
			return TranslatedMessage{ aKey.windowID, message, static_cast<WPARAM>(virtualKey), static_cast<LPARAM>(packed) };
		}

		std::optional<TranslatedMessage> TranslateButton(const SDL_MouseButtonEvent& aButton, const EventContext& aContext)
		{
			const bool down = aButton.type == SDL_MOUSEBUTTONDOWN;
			UINT downMessage = 0;
			UINT upMessage = 0;
			// Stays 0 for the three main buttons; the two extra ones share their messages and are
			// told apart only by this word.
			WORD extraButton = 0;
			switch (aButton.button)
			{
			case SDL_BUTTON_LEFT: downMessage = WM_LBUTTONDOWN; upMessage = WM_LBUTTONUP; break;
			case SDL_BUTTON_MIDDLE: downMessage = WM_MBUTTONDOWN; upMessage = WM_MBUTTONUP; break;
			case SDL_BUTTON_RIGHT: downMessage = WM_RBUTTONDOWN; upMessage = WM_RBUTTONUP; break;
			case SDL_BUTTON_X1: downMessage = WM_XBUTTONDOWN; upMessage = WM_XBUTTONUP; extraButton = XBUTTON1; break;
			case SDL_BUTTON_X2: downMessage = WM_XBUTTONDOWN; upMessage = WM_XBUTTONUP; extraButton = XBUTTON2; break;
			default: return std::nullopt;
			}
			const std::uint32_t mask = SDL_BUTTON(aButton.button);
			// The flags describe the state after the event, whatever the context says of this
			// button. With the right button held, pressing the left gives MK_LBUTTON | MK_RBUTTON
			// (3), and releasing it gives MK_RBUTTON (2).
			const std::uint32_t held = down ? (aContext.heldButtons | mask) : (aContext.heldButtons & ~mask);
			return TranslatedMessage{ aButton.windowID, down ? downMessage : upMessage,
				MAKEWPARAM(GetMouseKeyFlags(held, aContext.modifiers), extraButton), PackPoint(aButton.x, aButton.y) };
		}

		std::optional<TranslatedMessage> TranslateWheel(const SDL_MouseWheelEvent& aWheel, const EventContext& aContext)
		{
			// The whole steps serve when there is no precise value.
			float notches = aWheel.preciseY != 0.0f ? aWheel.preciseY : static_cast<float>(aWheel.y);
			// A flipped wheel reports the opposite sign, which is undone here.
			if (aWheel.direction == SDL_MOUSEWHEEL_FLIPPED)
			{
				notches = -notches;
			}
			// A quarter notch gives 30. Less than half a unit rounds to 0 and makes no message.
			const long delta = std::lround(notches * WHEEL_DELTA);
			if (delta == 0)
			{
				return std::nullopt;
			}
			// Like Windows, the wheel gives the cursor in screen coordinates.
			const LPARAM position =
				PackPoint(aContext.clientOrigin.x + aWheel.mouseX, aContext.clientOrigin.y + aWheel.mouseY);
			// The delta is signed in the high word: one notch back is -120, stored as 0xFF88.
			return TranslatedMessage{ aWheel.windowID, WM_MOUSEWHEEL,
				MAKEWPARAM(GetMouseKeyFlags(aContext.heldButtons, aContext.modifiers), ToSignedWord(delta)), position };
		}

		std::optional<TranslatedMessage> TranslateWindowEvent(const SDL_WindowEvent& aWindow, const EventContext& aContext)
		{
			// The maximized and restored events carry no size of their own, so the current one
			// stands in.
			const LPARAM currentSize = PackPoint(aContext.windowSize.x, aContext.windowSize.y);
			switch (aWindow.event)
			{
			case SDL_WINDOWEVENT_CLOSE: return TranslatedMessage{ aWindow.windowID, WM_CLOSE, 0, 0 };
			case SDL_WINDOWEVENT_FOCUS_LOST: return TranslatedMessage{ aWindow.windowID, WM_KILLFOCUS, 0, 0 };
			case SDL_WINDOWEVENT_FOCUS_GAINED: return TranslatedMessage{ aWindow.windowID, WM_SETFOCUS, 0, 0 };
			// SDL sends this for changes by the user and by the program alike, so
			// SDL_WINDOWEVENT_RESIZED needs no case.
			case SDL_WINDOWEVENT_SIZE_CHANGED:
				return TranslatedMessage{ aWindow.windowID, WM_SIZE, SIZE_RESTORED, PackPoint(aWindow.data1, aWindow.data2) };
			case SDL_WINDOWEVENT_MINIMIZED: return TranslatedMessage{ aWindow.windowID, WM_SIZE, SIZE_MINIMIZED, 0 };
			case SDL_WINDOWEVENT_MAXIMIZED: return TranslatedMessage{ aWindow.windowID, WM_SIZE, SIZE_MAXIMIZED, currentSize };
			case SDL_WINDOWEVENT_RESTORED: return TranslatedMessage{ aWindow.windowID, WM_SIZE, SIZE_RESTORED, currentSize };
			default: return std::nullopt;
			}
		}
	}

	std::optional<TranslatedMessage> TranslateEvent(const SDL_Event& anEvent, const EventContext& aContext)
	{
		switch (anEvent.type)
		{
		case SDL_KEYDOWN:
		case SDL_KEYUP:
			return TranslateKey(anEvent.key);
		case SDL_MOUSEMOTION:
			// The motion event brings its own button state, so heldButtons is not used.
			return TranslatedMessage{ anEvent.motion.windowID, WM_MOUSEMOVE,
				GetMouseKeyFlags(anEvent.motion.state, aContext.modifiers), PackPoint(anEvent.motion.x, anEvent.motion.y) };
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			return TranslateButton(anEvent.button, aContext);
		case SDL_MOUSEWHEEL:
			return TranslateWheel(anEvent.wheel, aContext);
		case SDL_WINDOWEVENT:
			return TranslateWindowEvent(anEvent.window, aContext);
		case SDL_QUIT:
			return TranslatedMessage{ 0, WM_CLOSE, 0, 0 };
		default:
			return std::nullopt;
		}
	}

	std::optional<std::uint32_t> GetEventWindowId(const SDL_Event& anEvent)
	{
		switch (anEvent.type)
		{
		case SDL_KEYDOWN:
		case SDL_KEYUP:
			// An id of 0 is still a value, so the pump looks it up and does not take the event for
			// one that concerns every window.
			return anEvent.key.windowID;
		case SDL_MOUSEMOTION:
			return anEvent.motion.windowID;
		case SDL_MOUSEBUTTONDOWN:
		case SDL_MOUSEBUTTONUP:
			return anEvent.button.windowID;
		case SDL_MOUSEWHEEL:
			return anEvent.wheel.windowID;
		case SDL_WINDOWEVENT:
			return anEvent.window.windowID;
		default:
			return std::nullopt;
		}
	}
}
