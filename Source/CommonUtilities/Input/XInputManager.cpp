/*
 * Maps connected pads to consecutive slots and keeps one controller per XInput user, plus a fifth
 * that is never updated and answers for empty slots. Update must run each frame before slots are
 * read.
 */
#include "CommonUtilities/Input/XInputManager.h"

#include "Platform/System/Assert.h"

namespace CommonUtilities
{
	XInputManager* XInputManager::ourInstance = nullptr;

	namespace
	{
		constexpr int ourNoPad = XInputManager::ourUserCount;
	}

	XInputManager::XInputManager()
	{
		CU_ASSERT(ourInstance == nullptr && "There can only be one XInputManager");
		mySlots.fill(ourNoPad);
		ourInstance = this;
	}

	XInputManager::~XInputManager()
	{
		ourInstance = nullptr;
	}

	void XInputManager::Update()
	{
		mySlots.fill(ourNoPad);
		myConnectedCount = 0;
		for (int user = 0; user < ourUserCount; ++user)
		{
			XINPUT_STATE state{};
			if (XInputGetState(static_cast<std::uint32_t>(user), &state) != ERROR_SUCCESS)
			{
				continue;
			}
			// With users 1 and 3 connected, slots 0 and 1 hold 1 and 3. Controllers stay indexed
			// by user, so button history follows the pad when its slot shifts.
			mySlots[myConnectedCount] = user;
			myControllers[user].Update(state, user, myConnectedCount);
			++myConnectedCount;
		}
	}

	XInputController& XInputManager::GetController(const int& aSlot)
	{
		XInputManager& instance = GetInstance();
		if (aSlot < 0 || aSlot >= ourUserCount)
		{
			return instance.myControllers[ourNoPad];
		}
		// Unfilled slots hold ourNoPad, so this needs no separate check.
		return instance.myControllers[instance.mySlots[aSlot]];
	}

	const int& XInputManager::GetConnectedCount()
	{
		return GetInstance().myConnectedCount;
	}

	XInputManager& XInputManager::GetInstance()
	{
		CU_ASSERT(ourInstance != nullptr && "The XInputManager does not exist");
		return *ourInstance;
	}
}
