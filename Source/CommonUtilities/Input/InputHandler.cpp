/*
 * Collects window messages into live key and mouse state and turns that into one steady snapshot
 * per Update. HandleMessage only touches the live side, while the key, axis and mouse queries read
 * what the last Update stored, so answers do not change halfway through a frame. Mouse buttons
 * share the key bitset under their virtual key codes. Cursor requests go the other way: they are
 * summed up and reach the system in Update.
 */
#include "CommonUtilities/Input/InputHandler.h"

#include "Platform/System/Assert.h"
#include "Platform/Window/WinUser.h"

namespace CommonUtilities
{
	InputHandler* InputHandler::ourInstance = nullptr;

	InputHandler::InputHandler(HWND aWindow)
		: myWindow(aWindow)
	{
		CU_ASSERT(ourInstance == nullptr && "There can only be one InputHandler");
		ourInstance = this;

		// Registered as the window expects it; nothing reads raw input, every state comes from the
		// ordinary messages.
		RAWINPUTDEVICE mouse{};
		mouse.usUsagePage = 1;
		mouse.usUsage = 2;
		mouse.dwFlags = RIDEV_INPUTSINK;
		// RIDEV_INPUTSINK requires a target window, so this has to be set before registering.
		mouse.hwndTarget = myWindow;
		RegisterRawInputDevices(&mouse, 1, sizeof(RAWINPUTDEVICE));
	}

	InputHandler::~InputHandler()
	{
		ourInstance = nullptr;
	}

	bool InputHandler::HandleMessage(UINT aMessage, WPARAM aWParam, LPARAM anLParam)
	{
		switch (aMessage)
		{
		// Keys pressed together with Alt, and F10, arrive as the SYSKEY messages; without those
		// cases they would go unnoticed.
		case WM_KEYDOWN:
		case WM_SYSKEYDOWN:
			SetLiveKey(aWParam, true);
			return true;
		case WM_KEYUP:
		case WM_SYSKEYUP:
			SetLiveKey(aWParam, false);
			return true;
		case WM_MOUSEMOVE:
			// The macros read the coordinates as signed, which matters when the mouse is captured
			// or left of the primary monitor.
			myMousePosition = Vector2f(static_cast<float>(GET_X_LPARAM(anLParam)), static_cast<float>(GET_Y_LPARAM(anLParam)));
			return true;
		case WM_LBUTTONDOWN:
		case WM_LBUTTONUP:
			SetLiveKey(VK_LBUTTON, aMessage == WM_LBUTTONDOWN);
			return true;
		case WM_RBUTTONDOWN:
		case WM_RBUTTONUP:
			SetLiveKey(VK_RBUTTON, aMessage == WM_RBUTTONDOWN);
			return true;
		case WM_MBUTTONDOWN:
		case WM_MBUTTONUP:
			SetLiveKey(VK_MBUTTON, aMessage == WM_MBUTTONDOWN);
			return true;
		case WM_MOUSEWHEEL:
			myWheelNotches = GET_WHEEL_DELTA_WPARAM(aWParam) / WHEEL_DELTA;
			return true;
		case WM_XBUTTONDOWN:
		case WM_XBUTTONUP:
			SetLiveKey(GET_XBUTTON_WPARAM(aWParam) == XBUTTON1 ? VK_XBUTTON1 : VK_XBUTTON2, aMessage == WM_XBUTTONDOWN);
			return true;
		case WM_KILLFOCUS:
			// The key-up and button-up messages of the time without focus go elsewhere; without
			// this, whatever was held would stay down until pressed again.
			myLetGoSinceUpdate |= myLiveKeys;
			myLiveKeys.reset();
			// Reported as not handled, although the key state has been changed.
			return false;
		default:
			return false;
		}
	}

	void InputHandler::Update()
	{
		RECT clientRect{};
		// If the call fails, the last known client size stays in use.
		if (GetClientRect(myWindow, &clientRect) != FALSE)
		{
			myClientWidth = clientRect.right - clientRect.left;
			myClientHeight = clientRect.bottom - clientRect.top;
		}

		// Measured between updates, not messages, so several moves in one frame add up to one
		// delta.
		myMouseDelta = myMousePosition - myPreviousMousePosition;
		myPreviousMousePosition = myMousePosition;
		// A key let go of and pressed again between two updates is a new press, not one held down.
		myPreviousKeys = myCurrentKeys & ~myLetGoSinceUpdate;
		// The old current keys must already have been saved as the previous ones, or no press
		// could be detected.
		myCurrentKeys = myLiveKeys;
		myLetGoSinceUpdate.reset();

		// Window coordinates grow downwards, so y is flipped: in a window 720 high, 100 from the
		// top becomes 620 from the bottom.
		myMousePositionFromBottom = Vector2f(myMousePosition.x, static_cast<float>(myClientHeight) - myMousePosition.y);
		// The zero case avoids storing a negative zero.
		myMouseDeltaYUp = Vector2f(myMouseDelta.x, myMouseDelta.y == 0.0f ? 0.0f : -myMouseDelta.y);

		myWheelDirection = myWheelNotches > 0 ? 1 : (myWheelNotches < 0 ? -1 : 0);
		// Cleared so that a turn of the wheel shows for one update only.
		myWheelNotches = 0;

		// This and the pressed list read the key snapshots, so they have to follow the lines that
		// refresh them.
		UpdateMovementAxis();
		UpdatePressedKeys();
		ApplyCursorVisibility();
	}

	bool InputHandler::IsKeyDown(int aKey)
	{
		const InputHandler& instance = GetInstance();
		// A code out of range counts as up; the check comes first because test throws on a bad
		// index.
		return IsKey(static_cast<WPARAM>(aKey)) && instance.myCurrentKeys.test(static_cast<std::size_t>(aKey));
	}

	bool InputHandler::IsKeyUp(int aKey)
	{
		return !IsKeyDown(aKey);
	}

	bool InputHandler::IsKeyPressed(int aKey)
	{
		const InputHandler& instance = GetInstance();
		// IsKeyDown has already refused codes out of range by the time the previous keys are
		// tested.
		return IsKeyDown(aKey) && !instance.myPreviousKeys.test(static_cast<std::size_t>(aKey));
	}

	const std::vector<int>& InputHandler::GetPressedKeys()
	{
		// The list is rebuilt in place, so a kept reference shows the new keys after each Update.
		return GetInstance().myPressedKeys;
	}

	const Vector2f& InputHandler::GetMovementAxis()
	{
		return GetInstance().myMovementAxis;
	}

	const Vector2f& InputHandler::GetMousePosition()
	{
		return GetInstance().myMousePositionFromBottom;
	}

	const Vector2f& InputHandler::GetMouseDelta()
	{
		return GetInstance().myMouseDelta;
	}

	const Vector2f& InputHandler::GetMouseDeltaYUp()
	{
		return GetInstance().myMouseDeltaYUp;
	}

	const int& InputHandler::GetWheelDirection()
	{
		return GetInstance().myWheelDirection;
	}

	void InputHandler::SetCursorVisible(const bool& aVisible)
	{
		// Requests add up like the system's display counter: two hides and one show leave -1, a
		// single hide. A show therefore has to balance each hide.
		GetInstance().myPendingCursorCount += aVisible ? 1 : -1;
	}

	InputHandler& InputHandler::GetInstance()
	{
		CU_ASSERT(ourInstance != nullptr && "The InputHandler does not exist");
		return *ourInstance;
	}

	bool InputHandler::IsKey(WPARAM aCode)
	{
		// Negative ints arrive here as huge values and are refused with the rest.
		return aCode < static_cast<WPARAM>(ourKeyCount);
	}

	void InputHandler::SetLiveKey(WPARAM aCode, bool aDown)
	{
		if (IsKey(aCode))
		{
			const std::size_t key = static_cast<std::size_t>(aCode);
			// Only a key that was down counts as let go of, so a stray key-up leaves no mark.
			if (!aDown && myLiveKeys.test(key))
			{
				myLetGoSinceUpdate.set(key);
			}
			myLiveKeys.set(key, aDown);
		}
	}

	void InputHandler::UpdateMovementAxis()
	{
		const auto isDown = [this](Key aKey) { return myCurrentKeys.test(static_cast<std::size_t>(aKey)); };
		// Opposite directions cancel to 0, while A and the left arrow together still give -1. A
		// diagonal is not normalised: W and D give (1, 1).
		myMovementAxis.x = (isDown('A') || isDown(VK_LEFT) ? -1.0f : 0.0f) + (isDown('D') || isDown(VK_RIGHT) ? 1.0f : 0.0f);
		myMovementAxis.y = (isDown('W') || isDown(VK_UP) ? 1.0f : 0.0f) - (isDown('S') || isDown(VK_DOWN) ? 1.0f : 0.0f);
	}

	void InputHandler::UpdatePressedKeys()
	{
		myPressedKeys.clear();
		// Also contains keys pressed again since the last update, since Update has taken those out
		// of the previous set.
		const std::bitset<ourKeyCount> pressed = myCurrentKeys & ~myPreviousKeys;
		for (int key = 0; key < ourKeyCount; ++key)
		{
			if (pressed.test(static_cast<std::size_t>(key)))
			{
				myPressedKeys.push_back(key);
			}
		}
	}

	// The exchange takes the sum and zeroes it in one step, so a request arriving during the loop
	// is kept for the next update.
	void InputHandler::ApplyCursorVisibility()
	{
		// Only the net change reaches the display counter, one call per step.
		for (int pending = myPendingCursorCount.exchange(0); pending != 0; pending += pending > 0 ? -1 : 1)
		{
			ShowCursor(pending > 0 ? TRUE : FALSE);
		}
	}
}
