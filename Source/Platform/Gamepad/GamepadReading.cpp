/*
 * Translates an SDL controller's state into XInput's gamepad layout. ReadGamepad starts from an
 * all-zero result, sets one mask per pressed button, then fills the triggers and sticks, turning
 * the y axes over. It does not update SDL itself, so the caller has to do that first, as
 * GamepadSlots::Refresh does.
 */
#include "Platform/Gamepad/GamepadReading.h"

#include <algorithm>
#include <array>
#include <utility>

namespace Platform
{
	namespace
	{
		// Buttons without a row here, such as the guide button, never reach the result.
		constexpr std::array<std::pair<SDL_GameControllerButton, std::uint16_t>, 14> ourButtons = { {
			{ SDL_CONTROLLER_BUTTON_DPAD_UP, XINPUT_GAMEPAD_DPAD_UP },
			{ SDL_CONTROLLER_BUTTON_DPAD_DOWN, XINPUT_GAMEPAD_DPAD_DOWN },
			{ SDL_CONTROLLER_BUTTON_DPAD_LEFT, XINPUT_GAMEPAD_DPAD_LEFT },
			{ SDL_CONTROLLER_BUTTON_DPAD_RIGHT, XINPUT_GAMEPAD_DPAD_RIGHT },
			{ SDL_CONTROLLER_BUTTON_START, XINPUT_GAMEPAD_START },
			{ SDL_CONTROLLER_BUTTON_BACK, XINPUT_GAMEPAD_BACK },
			{ SDL_CONTROLLER_BUTTON_LEFTSTICK, XINPUT_GAMEPAD_LEFT_THUMB },
			{ SDL_CONTROLLER_BUTTON_RIGHTSTICK, XINPUT_GAMEPAD_RIGHT_THUMB },
			{ SDL_CONTROLLER_BUTTON_LEFTSHOULDER, XINPUT_GAMEPAD_LEFT_SHOULDER },
			{ SDL_CONTROLLER_BUTTON_RIGHTSHOULDER, XINPUT_GAMEPAD_RIGHT_SHOULDER },
			{ SDL_CONTROLLER_BUTTON_A, XINPUT_GAMEPAD_A },
			{ SDL_CONTROLLER_BUTTON_B, XINPUT_GAMEPAD_B },
			{ SDL_CONTROLLER_BUTTON_X, XINPUT_GAMEPAD_X },
			{ SDL_CONTROLLER_BUTTON_Y, XINPUT_GAMEPAD_Y },
		} };
	}

	std::int16_t ToUpwardAxis(std::int16_t aDownwardValue)
	{
		// Full down, 32767, becomes -32767, so the result never reaches -32768.
		return static_cast<std::int16_t>(std::min(-static_cast<int>(aDownwardValue), 32767));
	}

	std::uint8_t ToTriggerByte(std::int16_t aTriggerValue)
	{
		const int value = std::clamp(static_cast<int>(aTriggerValue), 0, 32767);
		// Adding half the divisor rounds to the nearest step: 64 gives 0, 65 gives 1, and 32767
		// gives 255.
		return static_cast<std::uint8_t>((value * 255 + 16383) / 32767);
	}

	XINPUT_GAMEPAD ReadGamepad(SDL_GameController* aController)
	{
		XINPUT_GAMEPAD gamepad{};
		for (const auto& [button, mask] : ourButtons)
		{
			if (SDL_GameControllerGetButton(aController, button) != 0)
			{
				gamepad.wButtons = static_cast<std::uint16_t>(gamepad.wButtons | mask);
			}
		}
		gamepad.bLeftTrigger = ToTriggerByte(SDL_GameControllerGetAxis(aController, SDL_CONTROLLER_AXIS_TRIGGERLEFT));
		gamepad.bRightTrigger = ToTriggerByte(SDL_GameControllerGetAxis(aController, SDL_CONTROLLER_AXIS_TRIGGERRIGHT));
		// The x axes grow to the right in both libraries and pass through unchanged.
		gamepad.sThumbLX = SDL_GameControllerGetAxis(aController, SDL_CONTROLLER_AXIS_LEFTX);
		gamepad.sThumbLY = ToUpwardAxis(SDL_GameControllerGetAxis(aController, SDL_CONTROLLER_AXIS_LEFTY));
		gamepad.sThumbRX = SDL_GameControllerGetAxis(aController, SDL_CONTROLLER_AXIS_RIGHTX);
		gamepad.sThumbRY = ToUpwardAxis(SDL_GameControllerGetAxis(aController, SDL_CONTROLLER_AXIS_RIGHTY));
		return gamepad;
	}
}
