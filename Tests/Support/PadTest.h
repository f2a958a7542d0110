#pragma once

#include "Platform/Gamepad/XInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

// Whether a real game controller is attached, which would answer before the virtual pads the tests
// drive. Asking brings up the window library's controllers.
inline bool IsARealPadAttached()
{
	XINPUT_STATE state{};
	XInputGetState(0, &state);
	return SDL_NumJoysticks() > 0;
}

// A test of pad input, skipped on a machine with a real controller attached.
class PadTest : public testing::Test
{
protected:
	void SetUp() override
	{
		if (IsARealPadAttached())
		{
			GTEST_SKIP() << "a real game controller is attached";
		}
	}
};
