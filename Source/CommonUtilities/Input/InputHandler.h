#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Platform/Window/WinTypes.h"

#include <atomic>
#include <bitset>
#include <vector>

namespace CommonUtilities
{
	// A virtual-key code, 0 to 255; the mouse buttons are keys too (VK_LBUTTON and the others).
	using Key = int;

	// Keyboard and mouse state from the game window's messages. The messages write a live state;
	// Update, once per frame on the window thread, turns it into the frame's snapshot that every
	// query reads.
	class InputHandler
	{
	public:
		static constexpr int ourKeyCount = 256;

		explicit InputHandler(HWND aWindow);
		~InputHandler();

		InputHandler(const InputHandler&) = delete;
		InputHandler& operator=(const InputHandler&) = delete;

		// True when the message was input and is taken care of.
		bool HandleMessage(UINT aMessage, WPARAM aWParam, LPARAM anLParam);
		void Update();

		// Codes outside 0..255 are no keys: they read as up and never pressed.
		static bool IsKeyDown(int aKey);
		static bool IsKeyUp(int aKey);
		static bool IsKeyPressed(int aKey);
		static const std::vector<int>& GetPressedKeys();
		// WASD and the arrows: x right, y up; opposite keys cancel.
		static const Vector2f& GetMovementAxis();
		// Client pixels from the bottom-left corner, y up.
		static const Vector2f& GetMousePosition();
		static const Vector2f& GetMouseDelta();
		static const Vector2f& GetMouseDeltaYUp();
		static const int& GetWheelDirection();
		// Netted until the next Update, which shows or hides the cursor on the window thread.
		static void SetCursorVisible(const bool& aVisible);

	private:
		static InputHandler& GetInstance();
		static bool IsKey(WPARAM aCode);
		void SetLiveKey(WPARAM aCode, bool aDown);
		void UpdateMovementAxis();
		void UpdatePressedKeys();
		void ApplyCursorVisibility();

		static InputHandler* ourInstance;

		HWND myWindow;
		int myClientWidth = 0;
		int myClientHeight = 0;
		Vector2f myMovementAxis;
		std::bitset<ourKeyCount> myLiveKeys;
		std::bitset<ourKeyCount> myCurrentKeys;
		std::bitset<ourKeyCount> myPreviousKeys;
		std::bitset<ourKeyCount> myLetGoSinceUpdate;
		std::vector<int> myPressedKeys;
		Vector2f myMousePosition;
		Vector2f myPreviousMousePosition;
		Vector2f myMouseDelta;
		Vector2f myMousePositionFromBottom;
		Vector2f myMouseDeltaYUp;
		int myWheelNotches = 0;
		int myWheelDirection = 0;
		std::atomic<int> myPendingCursorCount = 0;
	};
}
