/*
 * Checks an XInput-style interface that runs on SDL game controllers, using virtual pads in place
 * of hardware. A test creates a pad, changes its buttons or axes, and reads the result back
 * through XInputGetState, or sends rumble with XInputSetState and looks at what the pad recorded.
 * Pads get user numbers from 0 to 3, and these assignments, like the SDL controller subsystem, are
 * state that outlives a single call. The order of creating, polling and removing pads is therefore
 * part of what the tests check.
 */
#include <gtest/gtest.h>

#include "Platform/Gamepad/XInput.h"
#include "PadTest.h"
#include "VirtualPad.h"

#include <SDL.h>

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

namespace
{
	// The check is non-fatal, so on failure the caller goes on with whatever is in the state,
	// which starts out zeroed. Some tests call this only for the poll and drop the result.
	XINPUT_STATE ReadConnected(std::uint32_t aUser)
	{
		XINPUT_STATE state{};
		EXPECT_EQ(XInputGetState(aUser, &state), ERROR_SUCCESS) << "user " << aUser;
		return state;
	}

	bool IsConnected(std::uint32_t aUser)
	{
		XINPUT_STATE state{};
		return XInputGetState(aUser, &state) == ERROR_SUCCESS;
	}
}

class XInputTest : public PadTest
{
protected:
	void SetUp() override
	{
		// The first call brings up the controller subsystem on its own, without a window.
		PadTest::SetUp();
		// A fatal failure in SetUp makes the test framework skip the test body, so no test runs
		// without the subsystem.
		ASSERT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
	}
};

TEST_F(XInputTest, WithoutPadsEveryUserIsNotConnected)
{
	XINPUT_STATE state{};
	// Users 4 and 255 lie outside the four slots, yet they get the same answer as an empty slot,
	// not an argument error.
	for (std::uint32_t user : { 0u, 1u, 2u, 3u, 4u, 255u })
	{
		EXPECT_EQ(XInputGetState(user, &state), ERROR_DEVICE_NOT_CONNECTED) << "user " << user;
		XINPUT_VIBRATION vibration{ 100, 100 };
		EXPECT_EQ(XInputSetState(user, &vibration), ERROR_DEVICE_NOT_CONNECTED) << "user " << user;
	}
	// No pad is attached here, so the null pointer must be noticed before the missing pad is
	// reported.
	EXPECT_EQ(XInputGetState(0, nullptr), ERROR_BAD_ARGUMENTS);
	EXPECT_EQ(XInputSetState(0, nullptr), ERROR_BAD_ARGUMENTS);
}

TEST_F(XInputTest, ButtonsCarryTheXInputMasks)
{
	// The guide button has no mask in this interface; its 0 means that pressing it must leave the
	// button word empty.
	const std::pair<SDL_GameControllerButton, std::uint16_t> cases[] = {
		{ SDL_CONTROLLER_BUTTON_DPAD_UP, 0x0001 },
		{ SDL_CONTROLLER_BUTTON_DPAD_DOWN, 0x0002 },
		{ SDL_CONTROLLER_BUTTON_DPAD_LEFT, 0x0004 },
		{ SDL_CONTROLLER_BUTTON_DPAD_RIGHT, 0x0008 },
		{ SDL_CONTROLLER_BUTTON_START, 0x0010 },
		{ SDL_CONTROLLER_BUTTON_BACK, 0x0020 },
		{ SDL_CONTROLLER_BUTTON_LEFTSTICK, 0x0040 },
		{ SDL_CONTROLLER_BUTTON_RIGHTSTICK, 0x0080 },
		{ SDL_CONTROLLER_BUTTON_LEFTSHOULDER, 0x0100 },
		{ SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, 0x0200 },
		{ SDL_CONTROLLER_BUTTON_A, 0x1000 },
		{ SDL_CONTROLLER_BUTTON_B, 0x2000 },
		{ SDL_CONTROLLER_BUTTON_X, 0x4000 },
		{ SDL_CONTROLLER_BUTTON_Y, 0x8000 },
		{ SDL_CONTROLLER_BUTTON_GUIDE, 0x0000 },
	};
	VirtualPad pad;
	EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, 0);
	for (const auto& [button, mask] : cases)
	{
		pad.SetButton(button, true);
		// Compares the whole word, so a stray extra bit fails as well as a missing one.
		EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, mask) << SDL_GameControllerGetStringForButton(button);
		pad.SetButton(button, false);
		EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, 0) << SDL_GameControllerGetStringForButton(button);
	}
	pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
	pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_LEFT, true);
	// Held buttons combine by OR: 0x1000 and 0x0004 read as 0x1004.
	EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, XINPUT_GAMEPAD_A | XINPUT_GAMEPAD_DPAD_LEFT);
}

TEST_F(XInputTest, SticksPointUpAndTriggersReachFullScale)
{
	struct Case
	{
		SDL_GameControllerAxis axis;
		Sint16 value;
		// A member pointer lets one loop check whichever thumb field the row names.
		std::int16_t XINPUT_GAMEPAD::*thumb;
		std::int16_t expected;
	};
	// X passes through unchanged while Y is negated. Negating -32768 would give 32768, which does
	// not fit in 16 bits, so full deflection upwards reads 32767. The opposite end, 32767, becomes
	// -32767.
	const Case stickCases[] = {
		{ SDL_CONTROLLER_AXIS_LEFTX, 32767, &XINPUT_GAMEPAD::sThumbLX, 32767 },
		{ SDL_CONTROLLER_AXIS_LEFTX, -32768, &XINPUT_GAMEPAD::sThumbLX, -32768 },
		{ SDL_CONTROLLER_AXIS_RIGHTX, -1234, &XINPUT_GAMEPAD::sThumbRX, -1234 },
		// The window library's y grows downwards: pushing up reads positive.
		{ SDL_CONTROLLER_AXIS_LEFTY, -32768, &XINPUT_GAMEPAD::sThumbLY, 32767 },
		{ SDL_CONTROLLER_AXIS_LEFTY, 32767, &XINPUT_GAMEPAD::sThumbLY, -32767 },
		{ SDL_CONTROLLER_AXIS_LEFTY, -1000, &XINPUT_GAMEPAD::sThumbLY, 1000 },
		{ SDL_CONTROLLER_AXIS_RIGHTY, -32768, &XINPUT_GAMEPAD::sThumbRY, 32767 },
		{ SDL_CONTROLLER_AXIS_RIGHTY, 20000, &XINPUT_GAMEPAD::sThumbRY, -20000 },
	};
	VirtualPad pad;
	for (const Case& testCase : stickCases)
	{
		pad.SetAxis(testCase.axis, testCase.value);
		EXPECT_EQ(ReadConnected(0).Gamepad.*testCase.thumb, testCase.expected)
			<< SDL_GameControllerGetStringForAxis(testCase.axis) << " " << testCase.value;
		// Centres the axis again so that the next row starts from a neutral stick.
		pad.SetAxis(testCase.axis, 0);
	}

	// Read before either trigger is touched, to pin down the released value. Pulling them one at a
	// time afterwards shows that left and right are not mixed up.
	XINPUT_GAMEPAD gamepad = ReadConnected(0).Gamepad;
	EXPECT_EQ(gamepad.bLeftTrigger, 0);
	EXPECT_EQ(gamepad.bRightTrigger, 0);
	pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
	gamepad = ReadConnected(0).Gamepad;
	EXPECT_EQ(gamepad.bLeftTrigger, 255);
	EXPECT_EQ(gamepad.bRightTrigger, 0);
	pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
	EXPECT_EQ(ReadConnected(0).Gamepad.bRightTrigger, 255);
	// The virtual trigger's axis spans the full signed range, so 0 is its middle and not its
	// released position. The result should be near 127 of 255; the bounds leave room for rounding.
	pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0);
	const int halfPull = ReadConnected(0).Gamepad.bRightTrigger;
	EXPECT_GT(halfPull, 120);
	EXPECT_LT(halfPull, 135);
}

TEST_F(XInputTest, APadReadsRightInTheFirstCallThatSeesIt)
{
	// Nothing is polled between creating the pad and setting its controls, so a single call has to
	// discover the pad and deliver its current state.
	VirtualPad pad;
	pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
	pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX);
	pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
	const XINPUT_GAMEPAD gamepad = ReadConnected(0).Gamepad;
	EXPECT_EQ(gamepad.wButtons, XINPUT_GAMEPAD_A);
	EXPECT_EQ(gamepad.bRightTrigger, 255);
	EXPECT_EQ(gamepad.bLeftTrigger, 0);
	EXPECT_EQ(gamepad.sThumbLY, 32767);
}

TEST_F(XInputTest, PacketNumberGrowsExactlyWhenTheStateChanges)
{
	VirtualPad pad;
	const std::uint32_t first = ReadConnected(0).dwPacketNumber;
	// Reading alone must not advance the number; only a difference in the pad's state may.
	EXPECT_EQ(ReadConnected(0).dwPacketNumber, first);

	pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
	const std::uint32_t afterPress = ReadConnected(0).dwPacketNumber;
	EXPECT_GT(afterPress, first);
	EXPECT_EQ(ReadConnected(0).dwPacketNumber, afterPress);

	pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 500);
	const std::uint32_t afterMove = ReadConnected(0).dwPacketNumber;
	EXPECT_GT(afterMove, afterPress);

	// A change back to an earlier state is a change too.
	pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTX, 0);
	EXPECT_GT(ReadConnected(0).dwPacketNumber, afterMove);
}

TEST_F(XInputTest, UsersStayWithTheirPadsWhileOthersComeAndGo)
{
	// Held by pointer so that it can be unplugged in the middle of the test.
	auto first = std::make_unique<VirtualPad>();
	VirtualPad second;
	second.SetButton(SDL_CONTROLLER_BUTTON_Y, true);
	EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, 0);
	EXPECT_EQ(ReadConnected(1).Gamepad.wButtons, XINPUT_GAMEPAD_Y);
	EXPECT_FALSE(IsConnected(2));

	// Removing the first pad empties slot 0 without moving the second pad down from slot 1.
	first.reset();
	EXPECT_FALSE(IsConnected(0));
	EXPECT_EQ(ReadConnected(1).Gamepad.wButtons, XINPUT_GAMEPAD_Y);

	// The newcomer takes the free slot 0, and the pad on slot 1 is again undisturbed.
	VirtualPad third;
	third.SetButton(SDL_CONTROLLER_BUTTON_X, true);
	EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, XINPUT_GAMEPAD_X);
	EXPECT_EQ(ReadConnected(1).Gamepad.wButtons, XINPUT_GAMEPAD_Y);
}

TEST_F(XInputTest, AFifthPadWaitsForAFreeUser)
{
	std::vector<std::unique_ptr<VirtualPad>> pads;
	for (int index = 0; index < 5; ++index)
	{
		pads.push_back(std::make_unique<VirtualPad>());
	}
	// The pressed button marks the fifth pad. As long as all four users read 0, it has not been
	// given a slot.
	pads[4]->SetButton(SDL_CONTROLLER_BUTTON_START, true);
	for (std::uint32_t user = 0; user < 4; ++user)
	{
		EXPECT_EQ(ReadConnected(user).Gamepad.wButtons, 0) << "user " << user;
	}

	// Freeing a slot lets the waiting pad in at that number, with the button that went down while
	// it was waiting.
	pads[2].reset();
	EXPECT_EQ(ReadConnected(2).Gamepad.wButtons, XINPUT_GAMEPAD_START);
}

TEST_F(XInputTest, RumbleReachesThePadAndLastsWhileRefreshed)
{
	VirtualPad pad;
	// Polls once so that the pad already belongs to user 0 when the rumble is sent.
	ReadConnected(0);
	// The two strengths differ, so swapped motors would show up in the comparison.
	XINPUT_VIBRATION vibration{ 65535, 13107 };
	ASSERT_EQ(XInputSetState(0, &vibration), ERROR_SUCCESS);
	ASSERT_FALSE(pad.GetRumbles().empty());
	EXPECT_EQ(pad.GetRumbles().back(), std::make_pair(Uint16(65535), Uint16(13107)));

	// Polled like a running game: the motors keep going well past one rumble duration.
	const auto start = std::chrono::steady_clock::now();
	while (std::chrono::steady_clock::now() - start < std::chrono::milliseconds(600))
	{
		ReadConnected(0);
		std::this_thread::sleep_for(std::chrono::milliseconds(16));
	}
	// Checks the entire record, not just its end: a stop in the middle followed by a restart would
	// leave a zero entry and fail.
	for (const auto& rumble : pad.GetRumbles())
	{
		EXPECT_EQ(rumble, std::make_pair(Uint16(65535), Uint16(13107)));
	}

	// A game that stops polling does not leave the motors running.
	std::this_thread::sleep_for(std::chrono::milliseconds(600));
	// Polls through an empty user, so user 0 is not read again before the record is checked for
	// the stop.
	EXPECT_FALSE(IsConnected(1));
	EXPECT_EQ(pad.GetRumbles().back(), std::make_pair(Uint16(0), Uint16(0)));

	vibration = { 0, 0 };
	ASSERT_EQ(XInputSetState(0, &vibration), ERROR_SUCCESS);
	EXPECT_EQ(pad.GetRumbles().back(), std::make_pair(Uint16(0), Uint16(0)));
}

TEST_F(XInputTest, ShutDownSubsystemReadsNotConnectedAndRecovers)
{
	{
		// The inner scope makes this pad end after the subsystem has been shut down and before the
		// recovery is checked.
		VirtualPad pad;
		ReadConnected(0);
		// SDL counts initialisations of a subsystem, so one quit may not be enough; the loop goes
		// on until it is really down.
		while (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0)
		{
			SDL_QuitSubSystem(SDL_INIT_GAMECONTROLLER);
		}
		XINPUT_VIBRATION vibration{ 1, 1 };
		EXPECT_EQ(XInputSetState(0, &vibration), ERROR_DEVICE_NOT_CONNECTED);
	}
	// The test itself does not initialise the subsystem again, so it must have come back during
	// the steps above.
	EXPECT_NE(SDL_WasInit(SDL_INIT_GAMECONTROLLER), 0u);
	VirtualPad pad;
	pad.SetButton(SDL_CONTROLLER_BUTTON_A, true);
	EXPECT_EQ(ReadConnected(0).Gamepad.wButtons, XINPUT_GAMEPAD_A);
}
