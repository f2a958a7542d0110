/*
 * Feeds window messages by hand to an input handler and checks what its static queries report once
 * the frame is over. HandleMessage collects key, button, mouse and wheel changes, Update turns
 * them into the frame's state, and the queries read that state, so messages sent without an update
 * stay invisible. Presses, mouse movement and wheel direction last for one frame, whereas held
 * keys stay down until a release or the loss of focus. One handler may live at a time, so tests
 * either use the fixture's or build their own.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Platform/Window/WinUser.h"

#include <algorithm>
#include <climits>
#include <cmath>
#include <set>
#include <string>
#include <vector>

using CommonUtilities::InputHandler;
using CommonUtilities::Vector2f;

namespace
{
	struct Message
	{
		UINT message;
		WPARAM wParam = 0;
		LPARAM lParam = 0;
	};

	LPARAM At(int anX, int aY)
	{
		// The casts keep the low 16 bits, so -5 travels as 0xFFFB and the handler has to read the
		// half-word as signed to get -5 back.
		return MAKELPARAM(static_cast<WORD>(anX), static_cast<WORD>(aY));
	}

	WPARAM Wheel(int aDelta)
	{
		return MAKEWPARAM(0, static_cast<WORD>(aDelta));
	}

	std::set<int> DownKeys()
	{
		std::set<int> down;
		for (int key = 0; key < InputHandler::ourKeyCount; ++key)
		{
			if (InputHandler::IsKeyDown(key))
			{
				down.insert(key);
			}
		}
		return down;
	}

	// The display counter as ShowCursor keeps it, left as it was.
	int CursorCounter()
	{
		// ShowCursor moves the counter and returns the new value: from 0, the first call makes it
		// 1 and the second returns 0 again.
		ShowCursor(TRUE);
		return ShowCursor(FALSE);
	}
}

class InputHandlerTest : public testing::Test
{
protected:
	void Send(const std::vector<Message>& aMessages)
	{
		for (const Message& message : aMessages)
		{
			myInput.HandleMessage(message.message, message.wParam, message.lParam);
		}
	}

	void Frame(const std::vector<Message>& aMessages = {})
	{
		Send(aMessages);
		myInput.Update();
	}

	// No window is needed, as the tests on this fixture do not read the mouse position.
	InputHandler myInput{ nullptr };
};

TEST(InputHandlerMessages, MessagesSetAndClearTheKeyState)
{
	struct Case
	{
		const char* description;
		std::vector<Message> messages;
		bool handled;
		std::set<int> down;
	};
	// Codes past the state count as handled yet must not change a key. Cut to eight bits, 300
	// would turn into 44 and 511 into 255; cut to 32 bits, the code with the high bit would turn
	// into W. For the extra buttons the high word of wParam names the button, and the flags in the
	// low word must not matter.
	const Case cases[] = {
		{ "key down", { { WM_KEYDOWN, 'W' } }, true, { 'W' } },
		{ "system key down", { { WM_SYSKEYDOWN, VK_MENU } }, true, { VK_MENU } },
		{ "key down and up", { { WM_KEYDOWN, 'W' }, { WM_KEYUP, 'W' } }, true, {} },
		{ "system key up", { { WM_KEYDOWN, VK_F10 }, { WM_SYSKEYUP, VK_F10 } }, true, {} },
		{ "two keys, one let go", { { WM_KEYDOWN, VK_SHIFT }, { WM_KEYDOWN, 'A' }, { WM_KEYUP, VK_SHIFT } }, true, { 'A' } },
		{ "left button", { { WM_LBUTTONDOWN, MK_LBUTTON, At(3, 4) } }, true, { VK_LBUTTON } },
		{ "left button let go", { { WM_LBUTTONDOWN }, { WM_LBUTTONUP } }, true, {} },
		{ "right button", { { WM_RBUTTONDOWN } }, true, { VK_RBUTTON } },
		{ "right button let go", { { WM_RBUTTONDOWN }, { WM_RBUTTONUP } }, true, {} },
		{ "middle button", { { WM_MBUTTONDOWN } }, true, { VK_MBUTTON } },
		{ "middle button let go", { { WM_MBUTTONDOWN }, { WM_MBUTTONUP } }, true, {} },
		{ "first extra button", { { WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1) } }, true, { VK_XBUTTON1 } },
		{ "second extra button", { { WM_XBUTTONDOWN, MAKEWPARAM(MK_XBUTTON2, XBUTTON2) } }, true, { VK_XBUTTON2 } },
		{ "extra buttons, first let go",
			{ { WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1) }, { WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON2) },
				{ WM_XBUTTONUP, MAKEWPARAM(0, XBUTTON1) } },
			true, { VK_XBUTTON2 } },
		{ "double click", { { WM_LBUTTONDBLCLK }, { WM_RBUTTONDBLCLK }, { WM_MBUTTONDBLCLK }, { WM_XBUTTONDBLCLK } }, false, {} },
		{ "raw input", { { WM_INPUT } }, false, {} },
		{ "other messages", { { WM_SIZE, 0, At(640, 480) }, { WM_DESTROY }, { WM_CLOSE } }, false, {} },
		{ "codes past the state", { { WM_KEYDOWN, 256 }, { WM_KEYDOWN, 300 }, { WM_SYSKEYDOWN, 511 } }, true, {} },
		{ "a code in the high bits", { { WM_KEYDOWN, (WPARAM(1) << 32) | 'W' } }, true, {} },
	};
	for (const Case& testCase : cases)
	{
		// A fresh handler per case keeps keys left down from reaching the next one.
		InputHandler input(nullptr);
		for (const Message& message : testCase.messages)
		{
			EXPECT_EQ(input.HandleMessage(message.message, message.wParam, message.lParam), testCase.handled)
				<< testCase.description << ": message " << message.message;
		}
		input.Update();
		EXPECT_EQ(DownKeys(), testCase.down) << testCase.description;
	}
}

TEST_F(InputHandlerTest, KeysArePressedInTheFirstFrameOnly)
{
	struct Step
	{
		std::vector<Message> messages;
		std::vector<int> pressed;
		std::set<int> down;
	};
	// One handler runs through the rows, so each builds on the keys still held from the row
	// before. A press needs a key that went from up to down since the last frame and is still down
	// at the update: Q tapped within a frame is missed, while D, let go and struck again, counts
	// once more. Pressed keys come in ascending code order, so D then A is reported as A, D.
	const Step steps[] = {
		{ { { WM_KEYDOWN, 'D' }, { WM_KEYDOWN, 'A' } }, { 'A', 'D' }, { 'A', 'D' } },
		// Auto-repeat sends key-down again.
		{ { { WM_KEYDOWN, 'A' } }, {}, { 'A', 'D' } },
		{ { { WM_KEYUP, 'A' }, { WM_KEYDOWN, VK_SPACE }, { WM_LBUTTONDOWN } }, { VK_LBUTTON, VK_SPACE }, { VK_LBUTTON, VK_SPACE, 'D' } },
		{ {}, {}, { VK_LBUTTON, VK_SPACE, 'D' } },
		{ { { WM_KEYDOWN, 'A' } }, { 'A' }, { VK_LBUTTON, VK_SPACE, 'A', 'D' } },
		{ { { WM_KEYDOWN, 'Q' }, { WM_KEYUP, 'Q' } }, {}, { VK_LBUTTON, VK_SPACE, 'A', 'D' } },
		// Held ones let go of and pressed again before the next frame: a quick second click is a press.
		{ { { WM_LBUTTONUP }, { WM_LBUTTONDOWN }, { WM_KEYUP, 'D' }, { WM_KEYDOWN, 'D' } }, { VK_LBUTTON, 'D' },
			{ VK_LBUTTON, VK_SPACE, 'A', 'D' } },
		{ {}, {}, { VK_LBUTTON, VK_SPACE, 'A', 'D' } },
	};
	int stepNumber = 0;
	for (const Step& step : steps)
	{
		Frame(step.messages);
		EXPECT_EQ(InputHandler::GetPressedKeys(), step.pressed) << "frame " << stepNumber;
		EXPECT_EQ(DownKeys(), step.down) << "frame " << stepNumber;
		for (int key = 0; key < InputHandler::ourKeyCount; ++key)
		{
			const bool pressed = std::find(step.pressed.begin(), step.pressed.end(), key) != step.pressed.end();
			EXPECT_EQ(InputHandler::IsKeyPressed(key), pressed) << "frame " << stepNumber << ", key " << key;
			EXPECT_NE(InputHandler::IsKeyUp(key), InputHandler::IsKeyDown(key)) << "frame " << stepNumber << ", key " << key;
		}
		++stepNumber;
	}
}

TEST_F(InputHandlerTest, MovementAxisFromLettersAndArrows)
{
	struct Case
	{
		std::vector<int> keys;
		Vector2f axis;
	};
	// Letters and arrows for one direction count once together: A, D and left arrow give 0 on x,
	// not -1. W with D gives (1, 1), so a diagonal is not scaled to length 1.
	const Case cases[] = {
		{ {}, { 0.0f, 0.0f } },
		{ { 'A' }, { -1.0f, 0.0f } },
		{ { VK_RIGHT }, { 1.0f, 0.0f } },
		{ { 'W' }, { 0.0f, 1.0f } },
		{ { VK_DOWN }, { 0.0f, -1.0f } },
		{ { 'A', 'D', VK_LEFT }, { 0.0f, 0.0f } },
		{ { VK_UP, 'S' }, { 0.0f, 0.0f } },
		{ { 'W', 'D' }, { 1.0f, 1.0f } },
		{ { VK_LEFT, VK_DOWN, 'S' }, { -1.0f, -1.0f } },
		{ { 'Q', 'E', VK_SPACE }, { 0.0f, 0.0f } },
	};
	for (const Case& testCase : cases)
	{
		std::vector<Message> down;
		std::vector<Message> up;
		for (const int key : testCase.keys)
		{
			down.push_back({ WM_KEYDOWN, static_cast<WPARAM>(key) });
			up.push_back({ WM_KEYUP, static_cast<WPARAM>(key) });
		}
		// Sent without an update, so the axis must still read zero from the frame before.
		Send(down);
		EXPECT_EQ(InputHandler::GetMovementAxis(), Vector2f()) << "before the update, " << testCase.keys.size() << " keys";
		Frame();
		EXPECT_EQ(InputHandler::GetMovementAxis(), testCase.axis) << testCase.keys.size() << " keys";
		Frame(up);
	}
}

TEST(InputHandlerMouse, PositionFromTheBottomAndDeltas)
{
	WNDCLASSEXW windowClass{};
	windowClass.cbSize = sizeof(WNDCLASSEXW);
	windowClass.lpfnWndProc = &DefWindowProcW;
	windowClass.hInstance = GetModuleHandleW(nullptr);
	windowClass.lpszClassName = L"InputHandlerTestWindow";
	RegisterClassExW(&windowClass);
	HWND window = CreateWindowExW(0, L"InputHandlerTestWindow", L"Input", WS_OVERLAPPEDWINDOW, 0, 0, 1280, 720, nullptr,
		nullptr, windowClass.hInstance, nullptr);
	ASSERT_NE(window, nullptr);
	{
		// Lives in an inner block so that the handler is gone before its window is destroyed.
		InputHandler input(window);
		struct Step
		{
			std::vector<Message> messages;
			Vector2f fromBottom;
			Vector2f delta;
			Vector2f deltaYUp;
		};
		// Position y is counted up from a client height of 720, so client y 40 reads as 680 and
		// 730 as -10. Deltas compare the last positions of two frames, starting from (0, 0): the
		// moves to (90, 50) and (110, 40) after (100, 0) give (10, 40), and the YUp form turns the
		// sign of y.
		const Step steps[] = {
			{ { { WM_MOUSEMOVE, 0, At(100, 0) } }, { 100.0f, 720.0f }, { 100.0f, 0.0f }, { 100.0f, 0.0f } },
			{ { { WM_MOUSEMOVE, 0, At(90, 50) }, { WM_MOUSEMOVE, 0, At(110, 40) } }, { 110.0f, 680.0f }, { 10.0f, 40.0f },
				{ 10.0f, -40.0f } },
			{ {}, { 110.0f, 680.0f }, { 0.0f, 0.0f }, { 0.0f, 0.0f } },
			// Client coordinates are signed: outside the window to the left and below.
			{ { { WM_MOUSEMOVE, 0, At(-5, 730) } }, { -5.0f, -10.0f }, { -115.0f, 690.0f }, { -115.0f, -690.0f } },
			{ { { WM_MOUSEMOVE, 0, At(-5, 720) } }, { -5.0f, 0.0f }, { 0.0f, -10.0f }, { 0.0f, 10.0f } },
		};
		int stepNumber = 0;
		for (const Step& step : steps)
		{
			for (const Message& message : step.messages)
			{
				EXPECT_TRUE(input.HandleMessage(message.message, message.wParam, message.lParam));
			}
			input.Update();
			EXPECT_EQ(InputHandler::GetMousePosition(), step.fromBottom) << "frame " << stepNumber;
			EXPECT_EQ(InputHandler::GetMouseDelta(), step.delta) << "frame " << stepNumber;
			EXPECT_EQ(InputHandler::GetMouseDeltaYUp(), step.deltaYUp) << "frame " << stepNumber;
			if (step.delta.y == 0.0f)
			{
				// Not -0: a still mouse must not read as a tiny move down.
				EXPECT_FALSE(std::signbit(InputHandler::GetMouseDeltaYUp().y)) << "frame " << stepNumber;
			}
			++stepNumber;
		}
	}
	DestroyWindow(window);
}

TEST_F(InputHandlerTest, WheelGivesOneDirectionPerFrame)
{
	struct Case
	{
		std::vector<int> deltas;
		int direction;
	};
	// The last wheel message of the frame decides: -240 then 60 gives 0, although the sum is -180.
	// A turn shorter than one notch of 120 gives 0, and longer ones give just their sign, so 240
	// is 1.
	const Case cases[] = {
		{ { 240 }, 1 },
		{ { 120 }, 1 },
		{ { -120 }, -1 },
		{ { -60 }, 0 },
		{ { 119 }, 0 },
		{ { 120, -360 }, -1 },
		{ { -240, 60 }, 0 },
	};
	for (const Case& testCase : cases)
	{
		std::vector<Message> messages;
		for (const int delta : testCase.deltas)
		{
			messages.push_back({ WM_MOUSEWHEEL, Wheel(delta), At(10, 10) });
		}
		Frame(messages);
		EXPECT_EQ(InputHandler::GetWheelDirection(), testCase.direction) << testCase.deltas.front();
		// A frame without wheel messages must fall back to 0, since no release message ends a
		// turn.
		Frame();
		EXPECT_EQ(InputHandler::GetWheelDirection(), 0) << testCase.deltas.front();
	}
}

TEST_F(InputHandlerTest, LosingTheFocusLetsGoOfEverything)
{
	Frame({ { WM_KEYDOWN, 'W' }, { WM_KEYDOWN, VK_SHIFT }, { WM_RBUTTONDOWN }, { WM_XBUTTONDOWN, MAKEWPARAM(0, XBUTTON1) } });
	EXPECT_EQ(DownKeys(), (std::set<int>{ VK_RBUTTON, VK_XBUTTON1, VK_SHIFT, 'W' }));
	EXPECT_EQ(InputHandler::GetMovementAxis(), Vector2f(0.0f, 1.0f));

	// The return value is false although the message has an effect: the keys must be up after the
	// next update with no key-up sent for them.
	EXPECT_FALSE(myInput.HandleMessage(WM_KILLFOCUS, 0, 0));
	Frame();
	EXPECT_TRUE(DownKeys().empty());
	EXPECT_EQ(InputHandler::GetMovementAxis(), Vector2f());

	// The key-up that went to another window may still arrive; back in focus, keys press afresh.
	Frame({ { WM_KEYUP, 'W' }, { WM_SETFOCUS }, { WM_KEYDOWN, 'W' } });
	EXPECT_TRUE(InputHandler::IsKeyPressed('W'));
	EXPECT_EQ(DownKeys(), std::set<int>{ 'W' });
}

TEST_F(InputHandlerTest, CodesOutsideTheKeyRangeReadAsUp)
{
	// With the whole range down, a code that wrapped into it would read as down: cut to eight
	// bits, -1 is 255 and 256 is 0.
	std::vector<Message> everything;
	for (int key = 0; key < InputHandler::ourKeyCount; ++key)
	{
		everything.push_back({ WM_KEYDOWN, static_cast<WPARAM>(key) });
	}
	Frame(everything);
	EXPECT_EQ(DownKeys().size(), 256u);
	for (const int key : { -1, -255, 256, 257, 1000, INT_MIN, INT_MAX })
	{
		EXPECT_FALSE(InputHandler::IsKeyDown(key)) << key;
		EXPECT_TRUE(InputHandler::IsKeyUp(key)) << key;
		EXPECT_FALSE(InputHandler::IsKeyPressed(key)) << key;
	}
}

TEST_F(InputHandlerTest, CursorCallsAreNettedUntilTheUpdate)
{
	const int start = CursorCounter();
	InputHandler::SetCursorVisible(false);
	InputHandler::SetCursorVisible(false);
	InputHandler::SetCursorVisible(true);
	EXPECT_EQ(CursorCounter(), start);
	// Two hides and one show net to -1, applied once here; the next frame must not apply it again.
	// Later two shows add 2, giving start + 1, and the last hide brings the counter back to where
	// it began.
	Frame();
	EXPECT_EQ(CursorCounter(), start - 1);
	Frame();
	EXPECT_EQ(CursorCounter(), start - 1);

	InputHandler::SetCursorVisible(true);
	InputHandler::SetCursorVisible(true);
	Frame();
	EXPECT_EQ(CursorCounter(), start + 1);
	InputHandler::SetCursorVisible(false);
	Frame();
	EXPECT_EQ(CursorCounter(), start);
}

TEST(InputHandlerInstance, OneAtATime)
{
	EXPECT_ASSERTION(InputHandler::IsKeyDown('W'), "ourInstance != nullptr");
	{
		InputHandler input(nullptr);
		EXPECT_ASSERTION(InputHandler second(nullptr), "ourInstance == nullptr");
	}
	// Needs the first handler to have released the instance when its block ended.
	InputHandler again(nullptr);
	EXPECT_FALSE(InputHandler::IsKeyDown('W'));
}
