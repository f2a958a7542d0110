#pragma once

#include "Platform/System/WinDef.h"

// Gamepad state and vibration in the shape of XInput 9.1.0, read from the window library's game
// controllers. Names and numbers are XInput's, so the input code reads as it would on Windows.

constexpr DWORD XUSER_MAX_COUNT = 4;

constexpr DWORD ERROR_SUCCESS = 0;
constexpr DWORD ERROR_BAD_ARGUMENTS = 160;
constexpr DWORD ERROR_DEVICE_NOT_CONNECTED = 1167;

constexpr WORD XINPUT_GAMEPAD_DPAD_UP = 0x0001;
constexpr WORD XINPUT_GAMEPAD_DPAD_DOWN = 0x0002;
constexpr WORD XINPUT_GAMEPAD_DPAD_LEFT = 0x0004;
constexpr WORD XINPUT_GAMEPAD_DPAD_RIGHT = 0x0008;
constexpr WORD XINPUT_GAMEPAD_START = 0x0010;
constexpr WORD XINPUT_GAMEPAD_BACK = 0x0020;
constexpr WORD XINPUT_GAMEPAD_LEFT_THUMB = 0x0040;
constexpr WORD XINPUT_GAMEPAD_RIGHT_THUMB = 0x0080;
constexpr WORD XINPUT_GAMEPAD_LEFT_SHOULDER = 0x0100;
constexpr WORD XINPUT_GAMEPAD_RIGHT_SHOULDER = 0x0200;
constexpr WORD XINPUT_GAMEPAD_A = 0x1000;
constexpr WORD XINPUT_GAMEPAD_B = 0x2000;
constexpr WORD XINPUT_GAMEPAD_X = 0x4000;
constexpr WORD XINPUT_GAMEPAD_Y = 0x8000;

struct XINPUT_GAMEPAD
{
	WORD wButtons;
	BYTE bLeftTrigger;
	BYTE bRightTrigger;
	SHORT sThumbLX;
	SHORT sThumbLY;
	SHORT sThumbRX;
	SHORT sThumbRY;

	friend bool operator==(const XINPUT_GAMEPAD&, const XINPUT_GAMEPAD&) = default;
};

struct XINPUT_STATE
{
	DWORD dwPacketNumber;
	XINPUT_GAMEPAD Gamepad;
};

struct XINPUT_VIBRATION
{
	WORD wLeftMotorSpeed;
	WORD wRightMotorSpeed;
};

// Users 0 to 3 keep their pad while other pads come and go; a new pad takes the lowest free user.
// Each call also brings the controllers' state up to date, so no window or event pump is needed.
DWORD XInputGetState(DWORD aUserIndex, XINPUT_STATE* aState);

// The left motor is the low-frequency one. The speeds hold until changed, as XInput's do.
DWORD XInputSetState(DWORD aUserIndex, XINPUT_VIBRATION* aVibration);
