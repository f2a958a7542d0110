#pragma once

#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputButton.h"

#include <cstdint>
#include <map>
#include <vector>

namespace CommonUtilities
{
	enum Action : int
	{
		Pause = 0,
		Confirm = 1,
		Back = 2,
		Up = 3,
		Down = 4,
		Left = 5,
		Right = 6,
		Attack = 7,
		Aim = 8,
		Roll = 9,
		Interact = 10,
		COUNT = 11
	};

	struct ActionBinding
	{
		std::vector<Key> keys;
		std::vector<XInputButton> buttons;
	};

	// Game actions bound to keys and to the buttons of the gamepad in slot 0. Update folds the
	// devices' frame snapshots into one bit per action, once per logic frame.
	class ActionManager
	{
	public:
		ActionManager();
		~ActionManager();

		ActionManager(const ActionManager&) = delete;
		ActionManager& operator=(const ActionManager&) = delete;

		static void BindKey(int anAction, int aKey);
		static void BindButton(int anAction, XInputButton aButton);
		static void Update();

		static bool IsHeld(int anAction);
		static bool IsPressed(int anAction);
		static bool IsReleased(int anAction);
		static bool IsUp(int anAction);

		static void PrintBindings();

	private:
		static ActionManager& GetInstance();
		static bool IsBindingHeld(const ActionBinding& aBinding);

		static ActionManager* ourInstance;

		std::map<Action, ActionBinding> myBindings;
		std::uint32_t myCurrentBits = 0;
		std::uint32_t myPreviousBits = 0;
	};
}
