/*
 * Decides which named input layer may react to input. Push keeps the entries sorted by priority
 * with the topmost last, and HasFocus walks down from there until a layer blocks. Delayed removals
 * wait in a second list that Update counts down, so Update must be called regularly for them to
 * take effect.
 */
#include "CommonUtilities/Input/InputFocusStack.h"

#include "Platform/System/Assert.h"

#include <algorithm>
#include <cstddef>
#include <utility>

namespace CommonUtilities
{
	InputFocusStack* InputFocusStack::ourInstance = nullptr;

	InputFocusStack::InputFocusStack()
	{
		CU_ASSERT(ourInstance == nullptr && "There can only be one InputFocusStack");
		ourInstance = this;
	}

	InputFocusStack::~InputFocusStack()
	{
		ourInstance = nullptr;
	}

	void InputFocusStack::Push(const std::string& aName, bool aPassThrough, int aPriority)
	{
		InputFocusStack& instance = GetInstance();
		// A removal asked for before this push belongs to the layer's previous life; left pending it
		// would take the new layer away a frame later.
		std::erase_if(instance.myPendingRemovals, [&aName](const PendingFocusRemoval& aRemoval) { return aRemoval.name == aName; });

		std::vector<InputFocusEntry>& entries = instance.myEntries;
		// Searches from the top for the first entry that is not above the new one; base() then
		// points just past it. With priorities 0, 1, 1, 2, a new 1 goes in at index 3, below the
		// 2.
		const auto firstAbove = std::find_if(entries.rbegin(), entries.rend(),
			[aPriority](const InputFocusEntry& anEntry) { return anEntry.priority <= aPriority; }).base();
		entries.insert(firstAbove, InputFocusEntry{ aName, aPassThrough, aPriority });
	}

	bool InputFocusStack::Contains(const std::string& aName)
	{
		const std::vector<InputFocusEntry>& entries = GetInstance().myEntries;
		return std::any_of(entries.begin(), entries.end(), [&aName](const InputFocusEntry& anEntry) { return anEntry.name == aName; });
	}

	bool InputFocusStack::HasFocus(const std::string& aName)
	{
		const std::vector<InputFocusEntry>& entries = GetInstance().myEntries;
		for (auto entry = entries.rbegin(); entry != entries.rend(); ++entry)
		{
			// The name is compared before passThrough is looked at, so a blocking layer still has
			// the focus itself.
			if (entry->name == aName)
			{
				return true;
			}
			if (!entry->passThrough)
			{
				return false;
			}
		}
		return false;
	}

	void InputFocusStack::Remove(const std::string& aName, int aDelayFrames)
	{
		InputFocusStack& instance = GetInstance();
		if (aDelayFrames != 0)
		{
			// Asking twice queues two removals, each with its own countdown.
			instance.myPendingRemovals.push_back(PendingFocusRemoval{ aName, aDelayFrames });
			return;
		}
		instance.RemoveNow(aName);
	}

	void InputFocusStack::Update()
	{
		InputFocusStack& instance = GetInstance();
		std::vector<PendingFocusRemoval>& pending = instance.myPendingRemovals;
		// Goes backwards so that an erase only shifts entries already handled; decrementing inside
		// the condition keeps the unsigned index from wrapping at 0.
		for (std::size_t index = pending.size(); index-- > 0;)
		{
			// A delay of 2 is lowered to 1 by the first update and removes the layer in the
			// second. A negative delay acts like 1.
			if (pending[index].framesLeft > 1)
			{
				--pending[index].framesLeft;
				continue;
			}
			// Taken out first, because the erase destroys the entry that owns the name.
			const std::string name = std::move(pending[index].name);
			pending.erase(pending.begin() + static_cast<std::ptrdiff_t>(index));
			instance.RemoveNow(name);
		}
	}

	InputFocusStack& InputFocusStack::GetInstance()
	{
		CU_ASSERT(ourInstance != nullptr && "The InputFocusStack does not exist");
		return *ourInstance;
	}

	void InputFocusStack::RemoveNow(const std::string& aName)
	{
		// Removes every entry with the name, even when it was pushed several times.
		std::erase_if(myEntries, [&aName](const InputFocusEntry& anEntry) { return anEntry.name == aName; });
	}
}
