/*
 * Checks which device the resolver reports after presses on the keyboard, a virtual pad or both.
 * Each press or idle frame polls the devices and updates the resolver once, then ExpectSource
 * compares the reported source and the debug overlay. The resolver keeps its answer between
 * frames, so the order of the steps matters.
 */
#include "DeviceInputFixture.h"

#include "Game/Game/Components/Characters/InputSourceResolver.h"

#include <string>

namespace
{
	struct Step
	{
		std::string name;
		DeviceInputTest::Device device;
		bool controller;
	};
}

class InputSourceResolverTest : public DeviceInputTest
{
protected:
	void ExpectSource(const bool& aController, const std::string& aWhere)
	{
		EXPECT_EQ(InputSourceResolver::IsUsingController(), aController) << aWhere;
		// The whole column is compared, so a second or leftover line would fail too.
		EXPECT_EQ(myDebugger.GetColumnText(2),
			aController ? "\nInput Source: Controller" : "\nInput Source: Keyboard") << aWhere;
	}

	InputSourceResolver myResolver;
};

TEST_F(InputSourceResolverTest, TheNewestPressDecidesWhileAPadIsConnected)
{
	Press(myResolver, Device::Key, 'W', SDL_CONTROLLER_BUTTON_A);
	ExpectSource(false, "a key without a pad");

	// Attaches the pad; the first frame that polls it is the first step below.
	Pad();
	const Step steps[] = {
		{ "a connected pad alone changes nothing", Device::None, false },
		{ "a pad button", Device::Button, true },
		{ "a frame without a press", Device::None, true },
		{ "a key", Device::Key, false },
		{ "a key and a pad button together", Device::Both, true },
	};
	for (const Step& step : steps)
	{
		// Both devices pressed in the same frame resolve to the controller.
		Press(myResolver, step.device, 'W', SDL_CONTROLLER_BUTTON_A);
		ExpectSource(step.controller, step.name);
	}
}

TEST_F(InputSourceResolverTest, HeldKeysAndMouseMovementKeepThePad)
{
	Press(myResolver, Device::Button, 0, SDL_CONTROLLER_BUTTON_B);
	myInput.HandleMessage(WM_KEYDOWN, 'D', 0);
	Frame(myResolver);
	ExpectSource(false, "the key went down");

	// D is still down here, but only its first frame counted as a press, so the button wins.
	Press(myResolver, Device::Button, 0, SDL_CONTROLLER_BUTTON_B);
	myInput.HandleMessage(WM_MOUSEMOVE, 0, MAKELPARAM(40, 30));
	Frame(myResolver);
	ExpectSource(true, "the key is still held and the mouse moved");
	myInput.HandleMessage(WM_KEYUP, 'D', 0);
}

TEST_F(InputSourceResolverTest, UnpluggingThePadFallsBackToTheKeyboardWhateverIsPressed)
{
	Press(myResolver, Device::Button, 0, SDL_CONTROLLER_BUTTON_A);
	ExpectSource(true, "a pad button");

	Pad().SetButton(SDL_CONTROLLER_BUTTON_X, true);
	// The button was set but no frame has polled it, so the pad vanishes with its press unseen.
	myPad.reset();
	Frame(myResolver);
	ExpectSource(false, "the pad is gone");
}
