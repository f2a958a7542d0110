#pragma once

#include "Platform/Gamepad/XInput.h"

#include <SDL_gamecontroller.h>

#include <cstdint>

namespace Platform
{
	// The window library's y axes grow downwards; XInput's grow upwards. Negating -32768 in
	// 16 bits would wrap to full down, so the result is clamped to 32767.
	std::int16_t ToUpwardAxis(std::int16_t aDownwardValue);

	// Triggers arrive as 0 to 32767; a full pull must read exactly 255.
	std::uint8_t ToTriggerByte(std::int16_t aTriggerValue);

	XINPUT_GAMEPAD ReadGamepad(SDL_GameController* aController);
}
