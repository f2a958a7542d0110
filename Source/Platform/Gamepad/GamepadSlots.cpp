#include "Platform/Gamepad/GamepadSlots.h"

#include "Platform/Gamepad/GamepadReading.h"

#include <SDL.h>

namespace Platform
{
	namespace
	{
		// Longer than any frame, so rumble never gaps between two updates, yet short enough that
		// the motors stop soon after the game stops refreshing them.
		constexpr Uint32 ourRumbleMilliseconds = 250;
	}

	GamepadSlots& GamepadSlots::GetInstance()
	{
		// Never destroyed: the window library may already be shut down when statics are torn down,
		// and its controllers with it.
		static GamepadSlots* instance = new GamepadSlots();
		return *instance;
	}

	std::uint32_t GamepadSlots::GetState(std::uint32_t aUserIndex, XINPUT_STATE& aState)
	{
		std::scoped_lock lock(myMutex);
		Refresh();
		if (aUserIndex >= XUSER_MAX_COUNT || myPads[aUserIndex].controller == nullptr)
		{
			return ERROR_DEVICE_NOT_CONNECTED;
		}
		Pad& pad = myPads[aUserIndex];
		ReadPad(pad);
		SendVibration(pad);
		aState.dwPacketNumber = pad.packetNumber;
		aState.Gamepad = pad.gamepad;
		return ERROR_SUCCESS;
	}

	std::uint32_t GamepadSlots::SetState(std::uint32_t aUserIndex, const XINPUT_VIBRATION& aVibration)
	{
		std::scoped_lock lock(myMutex);
		Refresh();
		if (aUserIndex >= XUSER_MAX_COUNT || myPads[aUserIndex].controller == nullptr)
		{
			return ERROR_DEVICE_NOT_CONNECTED;
		}
		Pad& pad = myPads[aUserIndex];
		pad.vibration = aVibration;
		SendVibration(pad);
		return ERROR_SUCCESS;
	}

	bool GamepadSlots::EnsureSubsystem()
	{
		if (SDL_WasInit(SDL_INIT_GAMECONTROLLER) != 0)
		{
			return true;
		}
		// XInput reads the pads whether or not the game has the focus.
		SDL_SetHint(SDL_HINT_JOYSTICK_ALLOW_BACKGROUND_EVENTS, "1");
		if (SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER) != 0)
		{
			return false;
		}
		// The state is polled here; nobody reads controller events, so they must not fill the queue.
		SDL_GameControllerEventState(SDL_IGNORE);
		SDL_JoystickEventState(SDL_IGNORE);
		return true;
	}

	void GamepadSlots::Refresh()
	{
		const bool available = EnsureSubsystem();
		if (available)
		{
			SDL_GameControllerUpdate();
		}
		ReleaseDetachedPads();
		if (available && AttachNewPads())
		{
			// Opening a controller resets its joystick's state until the next update.
			SDL_GameControllerUpdate();
		}
	}

	void GamepadSlots::ReleaseDetachedPads()
	{
		for (Pad& pad : myPads)
		{
			if (pad.controller == nullptr)
			{
				continue;
			}
			// A controller that the library no longer knows was freed by a shut-down of its
			// subsystem and must not be closed again.
			const bool stillOpen = SDL_GameControllerFromInstanceID(pad.id) == pad.controller;
			if (stillOpen && SDL_GameControllerGetAttached(pad.controller) == SDL_TRUE)
			{
				continue;
			}
			if (stillOpen)
			{
				SDL_GameControllerClose(pad.controller);
			}
			pad.controller = nullptr;
			pad.id = -1;
			pad.vibration = {};
		}
	}

	bool GamepadSlots::AttachNewPads()
	{
		bool attached = false;
		const int deviceCount = SDL_NumJoysticks();
		for (int device = 0; device < deviceCount; ++device)
		{
			const SDL_JoystickID id = SDL_JoystickGetDeviceInstanceID(device);
			if (id < 0 || IsAssigned(id) || SDL_IsGameController(device) != SDL_TRUE)
			{
				continue;
			}
			Pad* pad = FindFreePad();
			if (pad == nullptr)
			{
				break;
			}
			SDL_GameController* controller = SDL_GameControllerOpen(device);
			if (controller == nullptr)
			{
				continue;
			}
			pad->controller = controller;
			pad->id = id;
			pad->vibration = {};
			SDL_GameControllerSetPlayerIndex(controller, static_cast<int>(pad - myPads.data()));
			// A new connection counts as a change even when the pad reads all zero.
			pad->gamepad = {};
			++pad->packetNumber;
			attached = true;
		}
		return attached;
	}

	bool GamepadSlots::IsAssigned(SDL_JoystickID anId) const
	{
		for (const Pad& pad : myPads)
		{
			if (pad.controller != nullptr && pad.id == anId)
			{
				return true;
			}
		}
		return false;
	}

	GamepadSlots::Pad* GamepadSlots::FindFreePad()
	{
		for (Pad& pad : myPads)
		{
			if (pad.controller == nullptr)
			{
				return &pad;
			}
		}
		return nullptr;
	}

	void GamepadSlots::ReadPad(Pad& aPad)
	{
		const XINPUT_GAMEPAD gamepad = ReadGamepad(aPad.controller);
		if (gamepad != aPad.gamepad)
		{
			aPad.gamepad = gamepad;
			++aPad.packetNumber;
		}
	}

	void GamepadSlots::SendVibration(const Pad& aPad)
	{
		// Pads without motors simply do not rumble; XInput reports success for them too.
		SDL_GameControllerRumble(aPad.controller, aPad.vibration.wLeftMotorSpeed, aPad.vibration.wRightMotorSpeed,
			ourRumbleMilliseconds);
	}
}
