/*
 * Tests how bound keys and pad buttons turn into actions that are held, pressed or released. Frame
 * feeds window messages to the input handler, updates the devices and then the actions;
 * ExpectEdges compares one action with the expected state afterwards. ActionManager is called
 * through static functions that need a live instance, which the fixture owns. Edges last a single
 * frame, so the frames in a test form one sequence and cannot be reordered.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Platform/Window/WinMessages.h"
#include "PadTest.h"
#include "VirtualPad.h"

#include <string>
#include <vector>

using CommonUtilities::Action;
using CommonUtilities::ActionManager;
using CommonUtilities::InputHandler;
using CommonUtilities::XInputButton;
using CommonUtilities::XInputManager;

namespace
{
	// A window message without its lParam, for which Frame passes 0.
	struct ActionMessage
	{
		UINT message;
		WPARAM wParam;
	};

	// What one action reports in one frame. pressed goes with the frame in which held turns true,
	// released with the frame in which it turns false.
	struct Edges
	{
		bool held;
		bool pressed;
		bool released;
	};
}

class ActionManagerTest : public PadTest
{
protected:
	// One frame as the two threads run it: messages, the render loop's polls, then the logic
	// frame's action update.
	void Frame(const std::vector<ActionMessage>& aMessages = {})
	{
		// Messages come first and the action update last, since the tests expect a key message to
		// show in the edges of the same frame.
		for (const ActionMessage& message : aMessages)
		{
			myInput.HandleMessage(message.message, message.wParam, 0);
		}
		myInput.Update();
		myPads.Update();
		ActionManager::Update();
	}

	// IsUp is checked as the exact opposite of IsHeld, so it needs no field of its own in Edges.
	static void ExpectEdges(int anAction, const Edges& anExpected, const std::string& aWhere)
	{
		EXPECT_EQ(ActionManager::IsHeld(anAction), anExpected.held) << aWhere;
		EXPECT_EQ(ActionManager::IsUp(anAction), !anExpected.held) << aWhere;
		EXPECT_EQ(ActionManager::IsPressed(anAction), anExpected.pressed) << aWhere;
		EXPECT_EQ(ActionManager::IsReleased(anAction), anExpected.released) << aWhere;
	}

	InputHandler myInput{ nullptr };
	XInputManager myPads;
	ActionManager myActions;
};

TEST_F(ActionManagerTest, KeysGiveOneEdgePerPressAndRelease)
{
	ActionManager::BindKey(Action::Confirm, VK_RETURN);
	ActionManager::BindKey(Action::Confirm, VK_SPACE);
	ActionManager::BindKey(Action::Attack, VK_LBUTTON);
	struct Step
	{
		std::vector<ActionMessage> messages;
		Edges confirm;
		Edges attack;
	};
	// The second WM_KEYDOWN for Return stands for a key repeat and must not press again. Confirm
	// is released only in the frame where Space, the last of its two held keys, goes up; Attack is
	// pressed in that same frame, so the two actions are shown to be independent.
	const Step steps[] = {
		{ {}, { false, false, false }, { false, false, false } },
		{ { { WM_KEYDOWN, VK_RETURN } }, { true, true, false }, { false, false, false } },
		{ { { WM_KEYDOWN, VK_RETURN } }, { true, false, false }, { false, false, false } },
		// A second bound key adds no edge, and letting go of one of two held keys none either.
		{ { { WM_KEYDOWN, VK_SPACE } }, { true, false, false }, { false, false, false } },
		{ { { WM_KEYUP, VK_RETURN } }, { true, false, false }, { false, false, false } },
		{ { { WM_KEYUP, VK_SPACE }, { WM_LBUTTONDOWN, 0 } }, { false, false, true }, { true, true, false } },
		{ {}, { false, false, false }, { true, false, false } },
		{ { { WM_LBUTTONUP, 0 } }, { false, false, false }, { false, false, true } },
		// Down and up between two frames never shows.
		{ { { WM_KEYDOWN, VK_SPACE }, { WM_KEYUP, VK_SPACE } }, { false, false, false }, { false, false, false } },
	};
	int stepNumber = 0;
	for (const Step& step : steps)
	{
		Frame(step.messages);
		ExpectEdges(Action::Confirm, step.confirm, "Confirm, frame " + std::to_string(stepNumber));
		ExpectEdges(Action::Attack, step.attack, "Attack, frame " + std::to_string(stepNumber));
		// Interact has no binding, so it must stay idle whatever the other keys do.
		ExpectEdges(Action::Interact, { false, false, false }, "Interact, frame " + std::to_string(stepNumber));
		++stepNumber;
	}
}

TEST_F(ActionManagerTest, ButtonsOfTheFirstPadCountAndKeysAndButtonsShareEdges)
{
	VirtualPad pad;
	ActionManager::BindKey(Action::Back, VK_ESCAPE);
	ActionManager::BindButton(Action::Back, XInputButton::B);
	ActionManager::BindButton(Action::Aim, XInputButton::LTrigger);
	ActionManager::BindButton(Action::Up, XInputButton::LUp);
	ActionManager::BindButton(Action::Up, XInputButton::DUp);

	Frame();
	ExpectEdges(Action::Back, { false, false, false }, "Back at rest");

	pad.SetButton(SDL_CONTROLLER_BUTTON_B, true);
	Frame();
	ExpectEdges(Action::Back, { true, true, false }, "Back on B");
	// Escape joins while B is still down, so the action stays held without a new press. Letting go
	// of B next gives no release either, because Escape still holds it.
	Frame({ { WM_KEYDOWN, VK_ESCAPE } });
	ExpectEdges(Action::Back, { true, false, false }, "Back on B and Escape");
	pad.SetButton(SDL_CONTROLLER_BUTTON_B, false);
	Frame();
	ExpectEdges(Action::Back, { true, false, false }, "Back on Escape");
	Frame({ { WM_KEYUP, VK_ESCAPE } });
	ExpectEdges(Action::Back, { false, false, true }, "Back let go");

	// Aim needs the trigger pulled all the way.
	pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, 32000);
	Frame();
	ExpectEdges(Action::Aim, { false, false, false }, "Aim nearly pulled");
	// 32000 was just short of the axis maximum of 32767, and only the maximum counts as pulled.
	pad.SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MAX);
	Frame();
	ExpectEdges(Action::Aim, { true, true, false }, "Aim pulled");

	// SDL's vertical stick axis is negative upwards, so the minimum is the stick pushed fully up.
	pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, SDL_JOYSTICK_AXIS_MIN);
	Frame();
	ExpectEdges(Action::Up, { true, true, false }, "Up on the stick");
	// The stick is let go and the d-pad pressed before the next frame, so Up passes from one to
	// the other without an edge.
	pad.SetAxis(SDL_CONTROLLER_AXIS_LEFTY, 0);
	pad.SetButton(SDL_CONTROLLER_BUTTON_DPAD_UP, true);
	Frame();
	ExpectEdges(Action::Up, { true, false, false }, "Up on the d-pad");
}

TEST_F(ActionManagerTest, UnknownActionsAndKeysAreNeverHeld)
{
	// Virtual key codes fit in a byte, so 300 and -1 name no key. Binding them raises no
	// assertion; the action just stays idle, even when a message carries 300.
	ActionManager::BindKey(Action::Roll, 300);
	ActionManager::BindKey(Action::Roll, -1);
	Frame({ { WM_KEYDOWN, 300 } });
	// Asking about an action out of range is answered with not held, whereas binding one asserts,
	// as the last two checks show.
	for (const int action : { -1, 11, 31, 32, 1000 })
	{
		ExpectEdges(action, { false, false, false }, "action " + std::to_string(action));
	}
	ExpectEdges(Action::Roll, { false, false, false }, "Roll");
	EXPECT_ASSERTION(ActionManager::BindKey(32, VK_SPACE), "Action out of range");
	EXPECT_ASSERTION(ActionManager::BindButton(-1, XInputButton::A), "Action out of range");
}

TEST_F(ActionManagerTest, PrintBindingsListsKeysThenButtonsInActionOrder)
{
	// Bound in a mixed order on purpose: Attack gets a button before its key and is bound before
	// Pause, yet the output puts keys first and Pause ahead of Attack.
	ActionManager::BindButton(Action::Attack, XInputButton::X);
	ActionManager::BindKey(Action::Attack, VK_LBUTTON);
	ActionManager::BindButton(Action::Attack, XInputButton::RTrigger);
	ActionManager::BindKey(Action::Pause, VK_ESCAPE);
	ActionManager::BindButton(Action::Pause, XInputButton::Start);
	// A button value without a name is still listed, with nothing after the prefix.
	ActionManager::BindButton(Action::Down, static_cast<XInputButton>(10));
	ActionManager::BindKey(Action::Roll, VK_SPACE);
	// The repeated binding is kept, so the key is listed twice.
	ActionManager::BindKey(Action::Roll, VK_SPACE);
	ActionManager::BindButton(Action::COUNT, XInputButton::COUNT);
	// Action 12 can be bound but has no name, so its line starts with the colon.
	ActionManager::BindButton(12, XInputButton::LDown);

	testing::internal::CaptureStdout();
	ActionManager::PrintBindings();
	EXPECT_EQ(testing::internal::GetCapturedStdout(),
		"Active Keybindings:\n"
		"Pause: Key::27, XInputButton::Start\n"
		"Down: XInputButton::\n"
		"Attack: Key::1, XInputButton::X, XInputButton::RTrigger\n"
		"Roll: Key::32, Key::32\n"
		"COUNT: XInputButton::COUNT\n"
		": XInputButton::LDown\n");
}

// Uses plain TEST because the fixture would already hold an instance, and the first check needs
// there to be none.
TEST(ActionManagerInstance, OneAtATime)
{
	EXPECT_ASSERTION(ActionManager::IsHeld(Action::Pause), "ourInstance != nullptr");
	{
		ActionManager actions;
		EXPECT_ASSERTION(ActionManager second, "ourInstance == nullptr");
	}
	// Succeeds only because leaving the block above destroyed the first instance and freed its
	// place.
	ActionManager again;
	EXPECT_FALSE(ActionManager::IsHeld(Action::Pause));
}
