/*
 * Forwards the two XInput calls to the shared GamepadSlots instance, which works on references, so
 * null pointers are answered here with ERROR_BAD_ARGUMENTS.
 */
#include "Platform/Gamepad/XInput.h"

#include "Platform/Gamepad/GamepadSlots.h"

DWORD XInputGetState(DWORD aUserIndex, XINPUT_STATE* aState)
{
	if (aState == nullptr)
	{
		return ERROR_BAD_ARGUMENTS;
	}
	return Platform::GamepadSlots::GetInstance().GetState(aUserIndex, *aState);
}

DWORD XInputSetState(DWORD aUserIndex, XINPUT_VIBRATION* aVibration)
{
	if (aVibration == nullptr)
	{
		return ERROR_BAD_ARGUMENTS;
	}
	return Platform::GamepadSlots::GetInstance().SetState(aUserIndex, *aVibration);
}
