#include "DeviceInputFixture.h"

#include "AssertionCatcher.h"
#include "Game/Game/Components/Characters/CheatCodeListener.h"

#include <string>
#include <vector>

namespace
{
	struct Input
	{
		int key;
		SDL_GameControllerButton button;
	};

	// The ten inputs of the sequence, each as its key and as its pad button.
	const std::vector<Input> Code = {
		{ VK_UP, SDL_CONTROLLER_BUTTON_DPAD_UP },
		{ VK_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN },
		{ VK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT },
		{ VK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT },
		{ VK_UP, SDL_CONTROLLER_BUTTON_DPAD_UP },
		{ VK_DOWN, SDL_CONTROLLER_BUTTON_DPAD_DOWN },
		{ VK_LEFT, SDL_CONTROLLER_BUTTON_DPAD_LEFT },
		{ VK_RIGHT, SDL_CONTROLLER_BUTTON_DPAD_RIGHT },
		{ 'X', SDL_CONTROLLER_BUTTON_X },
		{ 'Y', SDL_CONTROLLER_BUTTON_Y },
	};
	const Input WrongInput{ 'Q', SDL_CONTROLLER_BUTTON_B };

	// 'k' the step's key, 'p' its pad button, 'b' both at once, 'w' a wrong key, 'W' a wrong button,
	// '.' a frame without a press. Each letter but '.' moves to the next input of the code.
	struct Case
	{
		std::string name;
		std::string presses;
		int completions;
	};
}

class CheatCodeListenerTest : public DeviceInputTest
{
protected:
	int Enter(CheatCodeListener& aListener, const std::string& somePresses)
	{
		int completions = 0;
		aListener.GetOnCompleted().Add([&completions] { ++completions; });
		std::size_t index = 0;
		for (const char press : somePresses)
		{
			if (press == '.')
			{
				Frame(aListener);
				continue;
			}
			const bool wrong = press == 'w' || press == 'W';
			const Input& input = wrong ? WrongInput : Code[index % Code.size()];
			const Device device = press == 'k' || press == 'w' ? Device::Key : press == 'b' ? Device::Both : Device::Button;
			Press(aListener, device, input.key, input.button);
			index = wrong ? 0 : index + 1;
		}
		return completions;
	}
};

TEST_F(CheatCodeListenerTest, TheTenthMatchedInputCompletesTheCode)
{
	const Case cases[] = {
		{ "all ten keys", "kkkkkkkkkk", 1 },
		{ "nine keys are one short", "kkkkkkkkk", 0 },
		{ "keys and buttons mixed", "kpkpbpkpkp", 1 },
		{ "idle frames between inputs neither advance nor restart", "k.k..kkkk.kkk...k", 1 },
		{ "a wrong key restarts from the first input", "kkkkwkkkkkkkkkk", 1 },
		{ "a wrong key before the last input loses the code", "kkkkkkkkkwk", 0 },
		{ "a wrong button restarts as well", "pppppWpppppppppp", 1 },
		{ "completing starts the code afresh", "kkkkkkkkkkkkkkkkkkkk", 2 },
	};
	for (const Case& testCase : cases)
	{
		CheatCodeListener listener;
		EXPECT_EQ(Enter(listener, testCase.presses), testCase.completions) << testCase.name;
	}
}

TEST_F(CheatCodeListenerTest, OnlyOneListenerMayLive)
{
	CheatCodeListener first;
	EXPECT_ASSERTION(CheatCodeListener second, "ourInstance == nullptr");
}
