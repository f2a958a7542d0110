#pragma once

#include "CommonUtilities/Input/XInputButton.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Other/Timer.h"
#include "Platform/Gamepad/XInput.h"

#include <cstdint>
#include <vector>

namespace CommonUtilities
{
	// One timed rumble; strengths are 0 to 1, left is the low-frequency motor.
	struct Vibration
	{
		float left = 0.0f;
		float right = 0.0f;
		float secondsLeft = 0.0f;
	};

	// The state of one XInput user as gameplay reads it: buttons with edges, dead-zoned sticks,
	// triggers, the d-pad as a vector, and rumble from a list of timed vibrations.
	class XInputController
	{
	public:
		XInputController();
		~XInputController();

		XInputController(const XInputController&) = delete;
		XInputController& operator=(const XInputController&) = delete;

		bool IsButtonDown(const XInputButton& aButton) const;
		bool IsButtonPressed(const XInputButton& aButton) const;

		const Vector2f& GetLeftStick() const { return myLeftStick; }
		const Vector2f& GetRightStick() const { return myRightStick; }
		const Vector2f& GetDPad() const { return myDPad; }
		const float& GetLeftTrigger() const { return myLeftTrigger; }
		const float& GetRightTrigger() const { return myRightTrigger; }
		const std::vector<int>& GetPressedButtons() const { return myPressedButtons; }
		const int& GetUserIndex() const { return myUserIndex; }
		const int& GetSlot() const { return mySlot; }

		void AddVibration(const Vibration& aVibration);
		void ClearVibrations();
		// Sent at once; the next update replaces it with the sum of the vibration list.
		void SetVibration(const float& aLeft, const float& aRight);

		void Update(const XINPUT_STATE& aState, const int& aUserIndex, const int& aSlot);

	private:
		void UpdateVibrations();
		void Recompute();
		void SendMotorSpeeds(float aLeft, float aRight) const;

		XINPUT_STATE myState{};
		XINPUT_STATE myPreviousState{};
		int myRecomputeAgain = 1;
		std::uint32_t myButtons = 0;
		std::uint32_t myPreviousButtons = 0;
		std::vector<int> myPressedButtons;
		int myUserIndex = -1;
		int mySlot = -1;
		Vector2f myLeftStick;
		Vector2f myRightStick;
		Vector2f myDPad;
		float myLeftTrigger = 0.0f;
		float myRightTrigger = 0.0f;
		float myDeadZone = 0.5f;
		float myStickThreshold = 1.0f;
		float myTriggerThreshold = 1.0f;
		std::vector<Vibration> myVibrations;
		Timer myTimer;
	};
}
