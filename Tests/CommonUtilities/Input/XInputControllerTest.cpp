/*
 * Gives a controller hand-made XInput states and checks what it derives from them: stick and
 * trigger values, the D-pad vector and a row of numbered bits. The bits of the hardware button
 * mask keep their places, and the controller adds further ones for full pushes of sticks and
 * triggers, so one query covers both kinds. Update has to run once per frame, because a press
 * comes from comparing the new bits with those of the call before.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Input/XInputController.h"

#include <cstdint>
#include <vector>

using CommonUtilities::XInputButton;
using CommonUtilities::XInputController;

namespace
{
	XINPUT_STATE MakeState(std::uint32_t aPacket, XINPUT_GAMEPAD aGamepad)
	{
		return XINPUT_STATE{ aPacket, aGamepad };
	}

	std::vector<int> DownButtons(const XInputController& aController)
	{
		// Goes up from bit 0, so the expected lists have to be in ascending order.
		std::vector<int> down;
		for (int bit = 0; bit < static_cast<int>(XInputButton::COUNT); ++bit)
		{
			if (aController.IsButtonDown(static_cast<XInputButton>(bit)))
			{
				down.push_back(bit);
			}
		}
		return down;
	}

	constexpr int Bit(XInputButton aButton)
	{
		return static_cast<int>(aButton);
	}
}

// User 9 does not exist, so the controller's rumble goes nowhere.
constexpr int ourNoUser = 9;

TEST(XInputController, SticksHaveADeadZoneAndOnlyFullPushesSetTheirBits)
{
	struct Case
	{
		SHORT x;
		SHORT y;
		float expectedX;
		float expectedY;
		std::vector<int> leftBits;
	};
	// The expected values fit a dead zone of half the range, a rescale of the rest to 0 to 1, a
	// factor of 1.1 and a limit of 1 per axis. For 24575: 0.75 of the range, minus 0.5, doubled,
	// times 1.1 is 0.55. For 31400: 0.9583 becomes 0.9166, then 1.008, cut to 1, which sets the
	// bit. In the corners the length is first held at 1, so each axis has 0.7071 times 1.1, or
	// 0.7778, and no bit.
	const Case cases[] = {
		{ 0, 0, 0.0f, 0.0f, {} },
		{ 16383, 0, 0.0f, 0.0f, {} },
		{ 0, -16383, 0.0f, 0.0f, {} },
		{ 32767, 0, 1.0f, 0.0f, { Bit(XInputButton::LRight) } },
		{ -32768, 0, -1.0f, 0.0f, { Bit(XInputButton::LLeft) } },
		{ 0, 32767, 0.0f, 1.0f, { Bit(XInputButton::LUp) } },
		{ 0, -32768, 0.0f, -1.0f, { Bit(XInputButton::LDown) } },
		{ 24575, 0, 0.55f, 0.0f, {} },
		{ 31000, 0, 0.98136f, 0.0f, {} },
		{ 31400, 0, 1.0f, 0.0f, { Bit(XInputButton::LRight) } },
		{ -32768, -32768, -0.7778f, -0.7778f, {} },
		{ 32767, 32767, 0.7778f, 0.7778f, {} },
	};
	for (const Case& testCase : cases)
	{
		// Each case runs on both sticks, and the idle one must stay at exactly 0, so mixed-up
		// sticks are caught.
		for (const bool right : { false, true })
		{
			XInputController controller;
			XINPUT_GAMEPAD gamepad{};
			(right ? gamepad.sThumbRX : gamepad.sThumbLX) = testCase.x;
			(right ? gamepad.sThumbRY : gamepad.sThumbLY) = testCase.y;
			controller.Update(MakeState(1, gamepad), ourNoUser, 0);

			const auto& stick = right ? controller.GetRightStick() : controller.GetLeftStick();
			const auto& otherStick = right ? controller.GetLeftStick() : controller.GetRightStick();
			EXPECT_NEAR(stick.x, testCase.expectedX, 1e-4f) << testCase.x << ", " << testCase.y << (right ? " right" : " left");
			EXPECT_NEAR(stick.y, testCase.expectedY, 1e-4f) << testCase.x << ", " << testCase.y << (right ? " right" : " left");
			EXPECT_EQ(otherStick.x, 0.0f);
			EXPECT_EQ(otherStick.y, 0.0f);

			// The right stick's bits lie four above the left stick's.
			std::vector<int> expectedBits = testCase.leftBits;
			for (int& bit : expectedBits)
			{
				bit += right ? 4 : 0;
			}
			EXPECT_EQ(DownButtons(controller), expectedBits) << testCase.x << ", " << testCase.y << (right ? " right" : " left");
		}
	}
}

TEST(XInputController, OnlyAFullTriggerPullSetsTheTriggerBit)
{
	struct Case
	{
		BYTE left;
		BYTE right;
		float expectedLeft;
		std::vector<int> bits;
	};
	// The value is the byte divided by 255 with no rescaling, so 128 gives 0.50196. At 254 the
	// value is 0.99608 and the bit stays clear; it takes 255.
	const Case cases[] = {
		{ 0, 0, 0.0f, {} },
		{ 128, 0, 0.50196f, {} },
		{ 254, 254, 0.99608f, {} },
		{ 255, 0, 1.0f, { Bit(XInputButton::LTrigger) } },
		{ 0, 255, 0.0f, { Bit(XInputButton::RTrigger) } },
	};
	for (const Case& testCase : cases)
	{
		XInputController controller;
		XINPUT_GAMEPAD gamepad{};
		gamepad.bLeftTrigger = testCase.left;
		gamepad.bRightTrigger = testCase.right;
		controller.Update(MakeState(1, gamepad), ourNoUser, 0);
		EXPECT_NEAR(controller.GetLeftTrigger(), testCase.expectedLeft, 1e-5f) << int(testCase.left);
		EXPECT_NEAR(controller.GetRightTrigger(), testCase.right / 255.0f, 1e-5f) << int(testCase.right);
		EXPECT_EQ(DownButtons(controller), testCase.bits) << int(testCase.left) << ", " << int(testCase.right);
	}
}

TEST(XInputController, HardwareButtonsAndTheDPadVector)
{
	struct Case
	{
		WORD buttons;
		float dPadX;
		float dPadY;
		std::vector<int> bits;
	};
	// With all four directions held the vector has to choose a side on each axis, yet the bits
	// still report all four.
	const Case cases[] = {
		{ XINPUT_GAMEPAD_DPAD_UP, 0.0f, 1.0f, { Bit(XInputButton::DUp) } },
		{ XINPUT_GAMEPAD_DPAD_RIGHT | XINPUT_GAMEPAD_DPAD_DOWN, 1.0f, -1.0f, { Bit(XInputButton::DDown), Bit(XInputButton::DRight) } },
		// Left and down win over right and up.
		{ XINPUT_GAMEPAD_DPAD_LEFT | XINPUT_GAMEPAD_DPAD_RIGHT | XINPUT_GAMEPAD_DPAD_UP | XINPUT_GAMEPAD_DPAD_DOWN, -1.0f, -1.0f,
			{ 0, 1, 2, 3 } },
		{ XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_Y | XINPUT_GAMEPAD_START, 0.0f, 0.0f,
			{ Bit(XInputButton::Start), Bit(XInputButton::A), Bit(XInputButton::Y) } },
		{ XINPUT_GAMEPAD_LEFT_SHOULDER | XINPUT_GAMEPAD_RIGHT_THUMB | XINPUT_GAMEPAD_BACK, 0.0f, 0.0f,
			{ Bit(XInputButton::Back), Bit(XInputButton::RThumb), Bit(XInputButton::LShoulder) } },
		// The two unnamed bits pass through as they come.
		{ 0x0C00, 0.0f, 0.0f, { 10, 11 } },
	};
	for (const Case& testCase : cases)
	{
		XInputController controller;
		XINPUT_GAMEPAD gamepad{};
		gamepad.wButtons = testCase.buttons;
		controller.Update(MakeState(1, gamepad), ourNoUser, 0);
		EXPECT_EQ(DownButtons(controller), testCase.bits) << std::hex << testCase.buttons;
		EXPECT_EQ(controller.GetDPad().x, testCase.dPadX) << std::hex << testCase.buttons;
		EXPECT_EQ(controller.GetDPad().y, testCase.dPadY) << std::hex << testCase.buttons;
	}
}

TEST(XInputController, APressIsReportedInExactlyOneFrame)
{
	struct Frame
	{
		std::uint32_t packet;
		WORD buttons;
		std::vector<int> pressed;
		bool aDown;
	};
	// A press is a bit that is down in this update and was not in the one before. The repeated
	// packet 2 must end the press on A though nothing new arrived, and packet 5 lets A go so that
	// packet 6 can press it again, while B, still held, is not reported.
	const Frame frames[] = {
		{ 1, 0, {}, false },
		{ 2, XINPUT_GAMEPAD_A, { Bit(XInputButton::A) }, true },
		{ 2, XINPUT_GAMEPAD_A, {}, true },
		{ 2, XINPUT_GAMEPAD_A, {}, true },
		{ 3, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B, { Bit(XInputButton::B) }, true },
		// A new packet with the same buttons (a stick moved) presses nothing.
		{ 4, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B, {}, true },
		{ 5, XINPUT_GAMEPAD_B, {}, false },
		{ 6, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B, { Bit(XInputButton::A) }, true },
		{ 6, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_B, {}, true },
	};
	XInputController controller;
	int frameNumber = 0;
	for (const Frame& frame : frames)
	{
		XINPUT_GAMEPAD gamepad{};
		gamepad.wButtons = frame.buttons;
		controller.Update(MakeState(frame.packet, gamepad), ourNoUser, 0);
		EXPECT_EQ(controller.GetPressedButtons(), frame.pressed) << "frame " << frameNumber;
		// Comparing with the whole list works because no row presses A together with another
		// button.
		EXPECT_EQ(controller.IsButtonPressed(XInputButton::A), frame.pressed == std::vector<int>{ Bit(XInputButton::A) })
			<< "frame " << frameNumber;
		EXPECT_EQ(controller.IsButtonDown(XInputButton::A), frame.aDown) << "frame " << frameNumber;
		++frameNumber;
	}
}

TEST(XInputController, UpdateRecordsUserAndSlot)
{
	XInputController controller;
	// Before the first update both numbers read -1.
	EXPECT_EQ(controller.GetUserIndex(), -1);
	EXPECT_EQ(controller.GetSlot(), -1);
	// User and slot have to be taken from the arguments even when the state is all zero.
	controller.Update(MakeState(0, {}), ourNoUser, 2);
	EXPECT_EQ(controller.GetUserIndex(), ourNoUser);
	EXPECT_EQ(controller.GetSlot(), 2);
}
