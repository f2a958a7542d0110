/*
 * Turns the raw state of one pad into sticks, triggers, button bits and a pressed list, and drives
 * its motors. Update keeps the old state beside the new one, runs the vibration list on every
 * call, and has Recompute derive the rest when the packet number changed or a follow-up pass is
 * due. Button edges compare myButtons with the copy Update takes first, so a second call in one
 * frame would lose them.
 */
#include "CommonUtilities/Input/XInputController.h"

#include <algorithm>

namespace CommonUtilities
{
	namespace
	{
		// Lets an axis reach 1 before the stick hits its limit: with a dead zone of 0.5, a
		// straight push is full from a raw length of about 0.955.
		constexpr float ourStickOvershoot = 1.1f;

		Vector2f MapStick(std::int16_t aX, std::int16_t aY, float aDeadZone)
		{
			// -32768 / 32767 falls just below -1, so the floor keeps both directions equal.
			const Vector2f raw(std::max(-1.0f, aX / 32767.0f), std::max(-1.0f, aY / 32767.0f));
			const float magnitude = raw.Length();
			if (magnitude <= aDeadZone)
			{
				return Vector2f();
			}
			const Vector2f direction = raw.GetNormalized();
			// Rescaling from the dead zone's edge avoids a jump there: raw (0.75, 0) with dead
			// zone 0.5 gives 0.25 / 0.5 * 1.1 = 0.55.
			const float scale = std::clamp((magnitude - aDeadZone) / (1.0f - aDeadZone), 0.0f, 1.0f) * ourStickOvershoot;
			return Vector2f(std::clamp(direction.x * scale, -1.0f, 1.0f), std::clamp(direction.y * scale, -1.0f, 1.0f));
		}

		std::uint32_t Bit(XInputButton aButton)
		{
			return 1u << static_cast<int>(aButton);
		}

		std::uint16_t ToMotorSpeed(float aStrength)
		{
			return static_cast<std::uint16_t>(std::clamp(aStrength, 0.0f, 1.0f) * 65535.0f);
		}
	}

	XInputController::XInputController() = default;

	XInputController::~XInputController()
	{
		// The motors hold their last speed until told otherwise, so they are stopped here.
		SendMotorSpeeds(0.0f, 0.0f);
	}

	bool XInputController::IsButtonDown(const XInputButton& aButton) const
	{
		return (myButtons & Bit(aButton)) != 0;
	}

	bool XInputController::IsButtonPressed(const XInputButton& aButton) const
	{
		return (myButtons & Bit(aButton)) != 0 && (myPreviousButtons & Bit(aButton)) == 0;
	}

	void XInputController::AddVibration(const Vibration& aVibration)
	{
		if (myUserIndex >= 0)
		{
			myVibrations.push_back(aVibration);
		}
	}

	void XInputController::ClearVibrations()
	{
		// The motors keep running until the next Update sends the sum of the empty list.
		myVibrations.clear();
	}

	void XInputController::SetVibration(const float& aLeft, const float& aRight)
	{
		SendMotorSpeeds(aLeft, aRight);
	}

	void XInputController::Update(const XINPUT_STATE& aState, const int& aUserIndex, const int& aSlot)
	{
		myUserIndex = aUserIndex;
		mySlot = aSlot;
		myPreviousButtons = myButtons;
		myPreviousState = myState;
		myState = aState;

		// Runs before the early return, so rumble also counts down while the pad is idle and its
		// packet number stands still.
		UpdateVibrations();

		// myRecomputeAgain starts at 1, so the first update recomputes even if the packet number
		// is 0 like the initial state's.
		const bool packetChanged = myState.dwPacketNumber != myPreviousState.dwPacketNumber;
		if (!packetChanged && myRecomputeAgain == 0)
		{
			return;
		}
		// One more pass after a change empties the pressed list in the frame after a press.
		myRecomputeAgain = packetChanged ? 1 : 0;
		Recompute();
	}

	void XInputController::UpdateVibrations()
	{
		myTimer.Update();
		const float deltaTime = myTimer.GetDeltaTime();
		float left = 0.0f;
		float right = 0.0f;
		// Each entry counts before its time is reduced, so even a very short one reaches the
		// motors once. Sums above 1 are capped in ToMotorSpeed.
		for (Vibration& vibration : myVibrations)
		{
			left += vibration.left;
			right += vibration.right;
			vibration.secondsLeft -= deltaTime;
		}
		SendMotorSpeeds(left, right);
		myTimer.Reset();
		std::erase_if(myVibrations, [](const Vibration& aVibration) { return aVibration.secondsLeft <= 0.0f; });
	}

	void XInputController::Recompute()
	{
		const XINPUT_GAMEPAD& gamepad = myState.Gamepad;
		myLeftStick = MapStick(gamepad.sThumbLX, gamepad.sThumbLY, myDeadZone);
		myRightStick = MapStick(gamepad.sThumbRX, gamepad.sThumbRY, myDeadZone);
		myLeftTrigger = gamepad.bLeftTrigger / 255.0f;
		myRightTrigger = gamepad.bRightTrigger / 255.0f;

		// Reads the mapped sticks and triggers, so those must be set first.
		const struct
		{
			XInputButton button;
			bool isDown;
		} synthetic[] = {
			{ XInputButton::LUp, myLeftStick.y >= myStickThreshold },
			{ XInputButton::LDown, myLeftStick.y <= -myStickThreshold },
			{ XInputButton::LLeft, myLeftStick.x <= -myStickThreshold },
			{ XInputButton::LRight, myLeftStick.x >= myStickThreshold },
			{ XInputButton::RUp, myRightStick.y >= myStickThreshold },
			{ XInputButton::RDown, myRightStick.y <= -myStickThreshold },
			{ XInputButton::RLeft, myRightStick.x <= -myStickThreshold },
			{ XInputButton::RRight, myRightStick.x >= myStickThreshold },
			{ XInputButton::LTrigger, myLeftTrigger >= myTriggerThreshold },
			{ XInputButton::RTrigger, myRightTrigger >= myTriggerThreshold },
		};
		// Plain assignment also drops last pass's stick and trigger bits, 16 to 25.
		myButtons = gamepad.wButtons;
		for (const auto& [button, isDown] : synthetic)
		{
			if (isDown)
			{
				myButtons |= Bit(button);
			}
		}

		// Left wins over right, and below, down wins over up.
		myDPad.x = IsButtonDown(XInputButton::DLeft) ? -1.0f : (IsButtonDown(XInputButton::DRight) ? 1.0f : 0.0f);
		myDPad.y = IsButtonDown(XInputButton::DDown) ? -1.0f : (IsButtonDown(XInputButton::DUp) ? 1.0f : 0.0f);

		myPressedButtons.clear();
		for (int bit = 0; bit < static_cast<int>(XInputButton::COUNT); ++bit)
		{
			if (IsButtonPressed(static_cast<XInputButton>(bit)))
			{
				myPressedButtons.push_back(bit);
			}
		}
	}

	void XInputController::SendMotorSpeeds(float aLeft, float aRight) const
	{
		// A controller without a user (never polled, or the stand-in for an empty slot) has no pad.
		if (myUserIndex < 0)
		{
			return;
		}
		XINPUT_VIBRATION vibration{ ToMotorSpeed(aLeft), ToMotorSpeed(aRight) };
		XInputSetState(static_cast<std::uint32_t>(myUserIndex), &vibration);
	}
}
