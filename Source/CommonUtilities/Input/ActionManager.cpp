/*
 * Turns held keys and gamepad buttons into per-action bits and answers held, pressed and released
 * queries from them. Update keeps the last bits as the previous ones and then polls each binding,
 * so the queries compare two successive updates. It reads InputHandler's snapshot, which has to be
 * refreshed first for the bits to be current. The static functions work on the one live instance,
 * which must exist before they are called.
 */
#include "CommonUtilities/Input/ActionManager.h"

#include "CommonUtilities/Input/XInputManager.h"
#include "Platform/System/Assert.h"

#include <iostream>
#include <string_view>

namespace CommonUtilities
{
	ActionManager* ActionManager::ourInstance = nullptr;

	namespace
	{
		constexpr int ourActionBitCount = 32;

		std::string_view GetActionName(int anAction)
		{
			// Indexed by the Action value, so the order must match the enum.
			constexpr std::string_view names[] = { "Pause", "Confirm", "Back", "Up", "Down", "Left", "Right", "Attack",
				"Aim", "Roll", "Interact", "COUNT" };
			// COUNT itself has an entry, hence the inclusive bound. Actions 12 to 31 can be bound
			// but print an empty name.
			return anAction >= 0 && anAction <= COUNT ? names[anAction] : std::string_view();
		}

		std::string_view GetButtonName(XInputButton aButton)
		{
			// Indexed by the button's value; the empty strings hold places 10 and 11 so that "A"
			// stays at 12.
			constexpr std::string_view names[] = { "DUp", "DDown", "DLeft", "DRight", "Start", "Back", "LThumb", "RThumb",
				"LShoulder", "RShoulder", "", "", "A", "B", "X", "Y", "LUp", "LDown", "LLeft", "LRight", "RUp", "RDown",
				"RLeft", "RRight", "LTrigger", "RTrigger", "COUNT" };
			const int value = static_cast<int>(aButton);
			return value >= 0 && value <= static_cast<int>(XInputButton::COUNT) ? names[value] : std::string_view();
		}

		// Actions that cannot be bound are never held.
		bool IsSet(std::uint32_t aBits, int anAction)
		{
			// The range is checked first because shifting by a negative amount or by 32 or more is
			// undefined.
			return anAction >= 0 && anAction < ourActionBitCount && (aBits & (1u << anAction)) != 0;
		}
	}

	ActionManager::ActionManager()
	{
		CU_ASSERT(ourInstance == nullptr && "There can only be one ActionManager");
		ourInstance = this;
	}

	ActionManager::~ActionManager()
	{
		ourInstance = nullptr;
	}

	void ActionManager::BindKey(int anAction, int aKey)
	{
		CU_ASSERT(anAction >= 0 && anAction < ourActionBitCount && "Action out of range");
		// The first binding of an action creates its entry; later ones add alternatives, any of
		// which holds the action.
		GetInstance().myBindings[static_cast<Action>(anAction)].keys.push_back(aKey);
	}

	void ActionManager::BindButton(int anAction, XInputButton aButton)
	{
		CU_ASSERT(anAction >= 0 && anAction < ourActionBitCount && "Action out of range");
		GetInstance().myBindings[static_cast<Action>(anAction)].buttons.push_back(aButton);
	}

	void ActionManager::Update()
	{
		ActionManager& instance = GetInstance();
		// Must come before the loop overwrites the current bits. A second Update in the same frame
		// would make both sets equal and lose the presses and releases.
		instance.myPreviousBits = instance.myCurrentBits;
		for (const auto& [action, binding] : instance.myBindings)
		{
			const std::uint32_t bit = 1u << action;
			if (IsBindingHeld(binding))
			{
				instance.myCurrentBits |= bit;
			}
			else
			{
				// The bits carry over from the last update, so a binding let go of has to be
				// cleared explicitly.
				instance.myCurrentBits &= ~bit;
			}
		}
	}

	bool ActionManager::IsHeld(int anAction)
	{
		const ActionManager& instance = GetInstance();
		return IsSet(instance.myCurrentBits, anAction);
	}

	bool ActionManager::IsPressed(int anAction)
	{
		const ActionManager& instance = GetInstance();
		// True for the one update in which the bit goes from 0 to 1. Swapping a bound key for a
		// bound button without a gap is no new press.
		return IsSet(instance.myCurrentBits, anAction) && !IsSet(instance.myPreviousBits, anAction);
	}

	bool ActionManager::IsReleased(int anAction)
	{
		const ActionManager& instance = GetInstance();
		return !IsSet(instance.myCurrentBits, anAction) && IsSet(instance.myPreviousBits, anAction);
	}

	bool ActionManager::IsUp(int anAction)
	{
		return !IsHeld(anAction);
	}

	void ActionManager::PrintBindings()
	{
		std::cout << "Active Keybindings:" << std::endl;
		for (const auto& [action, binding] : GetInstance().myBindings)
		{
			std::cout << GetActionName(action) << ": ";
			// Empty before the first input and a comma after it; both loops share it, so keys and
			// buttons form one list.
			std::string_view separator;
			for (const Key key : binding.keys)
			{
				std::cout << separator << "Key::" << key;
				separator = ", ";
			}
			for (const XInputButton button : binding.buttons)
			{
				std::cout << separator << "XInputButton::" << GetButtonName(button);
				separator = ", ";
			}
			std::cout << std::endl;
		}
	}

	ActionManager& ActionManager::GetInstance()
	{
		CU_ASSERT(ourInstance != nullptr && "The ActionManager does not exist");
		return *ourInstance;
	}

	bool ActionManager::IsBindingHeld(const ActionBinding& aBinding)
	{
		for (const Key key : aBinding.keys)
		{
			if (InputHandler::IsKeyDown(key))
			{
				return true;
			}
		}
		for (const XInputButton button : aBinding.buttons)
		{
			if (XInputManager::GetController(0).IsButtonDown(button))
			{
				return true;
			}
		}
		return false;
	}
}
