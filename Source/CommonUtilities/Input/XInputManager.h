#pragma once

#include "CommonUtilities/Input/XInputController.h"

#include <array>

namespace CommonUtilities
{
	// Polls the four XInput users once per frame. Gameplay asks by slot, the order in which the
	// connected pads were found, so the first connected pad is slot 0 whatever its user.
	class XInputManager
	{
	public:
		static constexpr int ourUserCount = 4;

		XInputManager();
		~XInputManager();

		XInputManager(const XInputManager&) = delete;
		XInputManager& operator=(const XInputManager&) = delete;

		void Update();

		// An empty or out-of-range slot gives a stand-in controller that reads all zero.
		static XInputController& GetController(const int& aSlot);
		static const int& GetConnectedCount();

	private:
		static XInputManager& GetInstance();

		static XInputManager* ourInstance;

		std::array<int, ourUserCount> mySlots;
		std::array<XInputController, ourUserCount + 1> myControllers;
		int myConnectedCount = 0;
	};
}
