#pragma once

#include "Platform/Gamepad/XInput.h"

#include <SDL_gamecontroller.h>

#include <array>
#include <cstdint>
#include <mutex>

namespace Platform
{
	// Keeps the window library's game controllers on four XInput users: a pad keeps its user until
	// it detaches, and a new pad takes the lowest free one.
	class GamepadSlots
	{
	public:
		static GamepadSlots& GetInstance();

		std::uint32_t GetState(std::uint32_t aUserIndex, XINPUT_STATE& aState);
		std::uint32_t SetState(std::uint32_t aUserIndex, const XINPUT_VIBRATION& aVibration);

	private:
		struct Pad
		{
			SDL_GameController* controller = nullptr;
			SDL_JoystickID id = -1;
			XINPUT_GAMEPAD gamepad{};
			std::uint32_t packetNumber = 0;
			XINPUT_VIBRATION vibration{};
		};

		GamepadSlots() = default;

		bool EnsureSubsystem();
		void Refresh();
		void ReleaseDetachedPads();
		bool AttachNewPads();
		bool IsAssigned(SDL_JoystickID anId) const;
		Pad* FindFreePad();
		void ReadPad(Pad& aPad);
		void SendVibration(const Pad& aPad);

		std::mutex myMutex;
		std::array<Pad, XUSER_MAX_COUNT> myPads;
	};
}
