/*
 * Drives the manager with virtual game pads and checks how their state, their numbering and the
 * vibration requests come through. Update has to run before a change on a pad shows: it finds the
 * connected pads, gives them slots in user order and brings their controllers up to date. A slot
 * without a pad yields an idle fallback controller, so a caller can query it like a real one.
 * Vibration goes the other way, from a controller to the pad, which records the speeds for the
 * tests.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "PadTest.h"
#include "VirtualPad.h"

#include <chrono>
#include <memory>
#include <thread>
#include <utility>
#include <vector>

using CommonUtilities::Vibration;
using CommonUtilities::XInputButton;
using CommonUtilities::XInputController;
using CommonUtilities::XInputManager;

namespace
{
	using Rumble = std::pair<Uint16, Uint16>;
}

class XInputManagerTest : public PadTest
{
protected:
	static void ExpectFallback(const XInputController& aController)
	{
		EXPECT_EQ(aController.GetUserIndex(), -1);
		for (int bit = 0; bit < static_cast<int>(XInputButton::COUNT); ++bit)
		{
			EXPECT_FALSE(aController.IsButtonDown(static_cast<XInputButton>(bit))) << bit;
		}
		EXPECT_EQ(aController.GetLeftStick(), CommonUtilities::Vector2f());
		EXPECT_EQ(aController.GetRightStick(), CommonUtilities::Vector2f());
	}

	// The motor speeds the pad saw, with repeats of the same speeds folded.
	static std::vector<Rumble> DistinctRumbles(const VirtualPad& aPad)
	{
		std::vector<Rumble> distinct;
		for (const Rumble& rumble : aPad.GetRumbles())
		{
			// Only neighbours are folded, so a speed that returns later is kept: a, a, b, a
			// becomes a, b, a.
			if (distinct.empty() || distinct.back() != rumble)
			{
				distinct.push_back(rumble);
			}
		}
		return distinct;
	}
};

TEST_F(XInputManagerTest, WithoutPadsEverySlotIsTheInertFallback)
{
	XInputManager manager;
	manager.Update();
	EXPECT_EQ(XInputManager::GetConnectedCount(), 0);
	for (const int slot : { 0, 1, 3, 4, 100, -1 })
	{
		ExpectFallback(XInputManager::GetController(slot));
	}
	// Unused slots share one object, negative numbers included.
	EXPECT_EQ(&XInputManager::GetController(0), &XInputManager::GetController(-7));
	XInputManager::GetController(0).AddVibration(Vibration{ 1.0f, 1.0f, 10.0f });
	manager.Update();
	ExpectFallback(XInputManager::GetController(0));
}

TEST_F(XInputManagerTest, SlotsCountConnectedPadsInUserOrder)
{
	XInputManager manager;
	// Held by pointer so that these two can be unplugged mid-test while the third stays.
	auto first = std::make_unique<VirtualPad>();
	auto second = std::make_unique<VirtualPad>();
	VirtualPad third;
	third.SetButton(SDL_CONTROLLER_BUTTON_A, true);
	manager.Update();
	EXPECT_EQ(XInputManager::GetConnectedCount(), 3);
	EXPECT_EQ(XInputManager::GetController(2).GetUserIndex(), 2);
	EXPECT_TRUE(XInputManager::GetController(2).IsButtonPressed(XInputButton::A));

	// Only user 2 is left: it becomes slot 0.
	first.reset();
	second.reset();
	manager.Update();
	EXPECT_EQ(XInputManager::GetConnectedCount(), 1);
	const XInputController& slotZero = XInputManager::GetController(0);
	EXPECT_EQ(slotZero.GetUserIndex(), 2);
	EXPECT_EQ(slotZero.GetSlot(), 0);
	EXPECT_TRUE(slotZero.IsButtonDown(XInputButton::A));
	// The earlier button state goes with the user, not the slot: compared with the pad that held
	// slot 0 before, where A was up, A would look freshly pressed.
	EXPECT_FALSE(slotZero.IsButtonPressed(XInputButton::A));
	ExpectFallback(XInputManager::GetController(1));
}

TEST_F(XInputManagerTest, PadStateReachesTheSyntheticBits)
{
	XInputManager manager;
	VirtualPad pad;
	struct Case
	{
		SDL_GameControllerAxis axis;
		Sint16 value;
		XInputButton bit;
		bool expected;
	};
	const Case cases[] = {
		{ SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX, XInputButton::LTrigger, true },
		{ SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32000, XInputButton::LTrigger, false },
		{ SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MAX, XInputButton::RTrigger, true },
		// The window library's stick pushed up is negative.
		{ SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN, XInputButton::LUp, true },
		{ SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MAX, XInputButton::LDown, true },
		{ SDL_CONTROLLER_AXIS_RIGHTX, SDL_JOYSTICK_AXIS_MIN, XInputButton::RLeft, true },
	};
	for (const Case& testCase : cases)
	{
		// Triggers rest at the bottom of their raw range and sticks in the middle. The comparison
		// relies on SDL's enum listing the trigger axes after the stick axes.
		const Sint16 rest = testCase.axis >= SDL_CONTROLLER_AXIS_TRIGGERLEFT ? SDL_JOYSTICK_AXIS_MIN : 0;
		pad.SetAxis(testCase.axis, testCase.value);
		manager.Update();
		EXPECT_EQ(XInputManager::GetController(0).IsButtonDown(testCase.bit), testCase.expected)
			<< SDL_GameControllerGetStringForAxis(testCase.axis) << " " << testCase.value;
		pad.SetAxis(testCase.axis, rest);
		manager.Update();
	}
	// The negative of -32768 does not fit in 16 bits, so the flip has to stop at full up instead
	// of wrapping back to full down.
	pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
	manager.Update();
	EXPECT_EQ(XInputManager::GetController(0).GetLeftStick(), CommonUtilities::Vector2f(0.0f, 1.0f));
}

TEST_F(XInputManagerTest, VibrationsAddUpAndRunOut)
{
	VirtualPad pad;
	{
		XInputManager manager;
		manager.Update();
		XInputController& controller = XInputManager::GetController(0);
		// Strengths add up and are capped at 1: 0.7 + 0.6 gives 65535, and 0.2 gives 13107. After
		// 0.3 seconds the first motor drops to 0.7, or 45874 with the fraction cut, and after 1.2
		// seconds both stop.
		controller.AddVibration(Vibration{ 0.7f, 0.2f, 1.2f });
		controller.AddVibration(Vibration{ 0.6f, 0.0f, 0.3f });
		// Gives up after 100 rounds of 50 ms, about 5 seconds, so that a motor that never stops
		// fails the test instead of hanging it.
		for (int frame = 0; frame < 100 && (pad.GetRumbles().empty() || pad.GetRumbles().back() != Rumble(0, 0)); ++frame)
		{
			manager.Update();
			std::this_thread::sleep_for(std::chrono::milliseconds(50));
		}
		EXPECT_EQ(DistinctRumbles(pad), (std::vector<Rumble>{ { 65535, 13107 }, { 45874, 13107 }, { 0, 0 } }));

		// Reaches the pad without an update, capped at 1 per motor, and lasts until the next
		// update, which sends the sum of the added vibrations, here none.
		controller.SetVibration(0.5f, 2.0f);
		EXPECT_EQ(pad.GetRumbles().back(), Rumble(32767, 65535));
		manager.Update();
		EXPECT_EQ(pad.GetRumbles().back(), Rumble(0, 0));

		controller.AddVibration(Vibration{ 1.0f, 1.0f, 100.0f });
		manager.Update();
		EXPECT_EQ(pad.GetRumbles().back(), Rumble(65535, 65535));
		controller.ClearVibrations();
		manager.Update();
		EXPECT_EQ(pad.GetRumbles().back(), Rumble(0, 0));

		// Still running when the block ends, so the closing zeros must come from the manager's
		// destruction.
		controller.AddVibration(Vibration{ 1.0f, 1.0f, 100.0f });
		manager.Update();
		EXPECT_EQ(pad.GetRumbles().back(), Rumble(65535, 65535));
	}
	// Taking the manager down stops the motors.
	EXPECT_EQ(pad.GetRumbles().back(), Rumble(0, 0));
}

TEST(XInputManagerInstance, OneAtATime)
{
	EXPECT_ASSERTION(XInputManager::GetConnectedCount(), "ourInstance != nullptr");
	{
		XInputManager manager;
		EXPECT_ASSERTION(XInputManager second, "ourInstance == nullptr");
	}
	// Needs the first manager to have released the instance at the end of its block.
	XInputManager again;
	EXPECT_EQ(XInputManager::GetConnectedCount(), 0);
}
