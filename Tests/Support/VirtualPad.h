#pragma once

#include "Platform/Gamepad/XInput.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <optional>
#include <utility>
#include <vector>

// A game controller that exists only in the window library, driven by the test. The controller
// subsystem must be up first; any XInputGetState call brings it up.
class VirtualPad
{
public:
	VirtualPad()
	{
		SDL_VirtualJoystickDesc desc{};
		desc.version = SDL_VIRTUAL_JOYSTICK_DESC_VERSION;
		desc.type = SDL_JOYSTICK_TYPE_GAMECONTROLLER;
		desc.naxes = SDL_CONTROLLER_AXIS_MAX;
		desc.nbuttons = SDL_CONTROLLER_BUTTON_MAX;
		desc.name = "Virtual Pad";
		desc.userdata = this;
		desc.Rumble = [](void* aPad, Uint16 aLow, Uint16 aHigh) -> int
		{
			static_cast<VirtualPad*>(aPad)->myRumbles.emplace_back(aLow, aHigh);
			return 0;
		};
		const int device = SDL_JoystickAttachVirtualEx(&desc);
		EXPECT_GE(device, 0) << SDL_GetError();
		myId = SDL_JoystickGetDeviceInstanceID(device);
		myJoystick = SDL_JoystickOpen(device);
		EXPECT_NE(myJoystick, nullptr) << SDL_GetError();
		SetAxis(SDL_CONTROLLER_AXIS_TRIGGERLEFT, SDL_JOYSTICK_AXIS_MIN);
		SetAxis(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, SDL_JOYSTICK_AXIS_MIN);
	}

	~VirtualPad()
	{
		if (SDL_JoystickFromInstanceID(myId) == myJoystick)
		{
			SDL_JoystickClose(myJoystick);
		}
		for (int device = 0; device < SDL_NumJoysticks(); ++device)
		{
			if (SDL_JoystickGetDeviceInstanceID(device) == myId)
			{
				SDL_JoystickDetachVirtual(device);
			}
		}
	}

	VirtualPad(const VirtualPad&) = delete;
	VirtualPad& operator=(const VirtualPad&) = delete;

	void SetButton(SDL_GameControllerButton aButton, bool aDown)
	{
		ASSERT_EQ(SDL_JoystickSetVirtualButton(myJoystick, aButton, aDown ? 1 : 0), 0);
	}

	void SetAxis(SDL_GameControllerAxis anAxis, Sint16 aValue)
	{
		ASSERT_EQ(SDL_JoystickSetVirtualAxis(myJoystick, anAxis, aValue), 0);
	}

	const std::vector<std::pair<Uint16, Uint16>>& GetRumbles() const { return myRumbles; }

private:
	SDL_Joystick* myJoystick = nullptr;
	SDL_JoystickID myId = -1;
	std::vector<std::pair<Uint16, Uint16>> myRumbles;
};

// The pad in slot 0, attached into the holder at the first call and the same pad at every later one.
// It reaches the game at the next input snapshot, through the same path as a real pad's.
inline VirtualPad& AttachPadInSlotZero(std::optional<VirtualPad>& aHolder)
{
	if (!aHolder)
	{
		XINPUT_STATE state{};
		XInputGetState(0, &state);
		EXPECT_EQ(SDL_NumJoysticks(), 0) << "a real game controller would take the virtual pad's slot 0";
		aHolder.emplace();
	}
	return *aHolder;
}
