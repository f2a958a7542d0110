#pragma once

#include <string>
#include <vector>

namespace CommonUtilities
{
	struct InputFocusEntry
	{
		std::string name;
		// Layers below this one keep the focus.
		bool passThrough = false;
		int priority = 0;
	};

	struct PendingFocusRemoval
	{
		std::string name;
		int framesLeft = 0;
	};

	// Named input layers, bottom first. A layer has the input when every layer above its topmost
	// entry lets input pass.
	class InputFocusStack
	{
	public:
		InputFocusStack();
		~InputFocusStack();

		InputFocusStack(const InputFocusStack&) = delete;
		InputFocusStack& operator=(const InputFocusStack&) = delete;

		// Lands above every entry of the same or lower priority.
		static void Push(const std::string& aName, bool aPassThrough, int aPriority);
		static bool Contains(const std::string& aName);
		static bool HasFocus(const std::string& aName);
		// With a delay the entries stay until that many updates have run; 0 removes them now.
		static void Remove(const std::string& aName, int aDelayFrames);
		static void Update();

	private:
		static InputFocusStack& GetInstance();
		void RemoveNow(const std::string& aName);

		static InputFocusStack* ourInstance;

		std::vector<InputFocusEntry> myEntries;
		std::vector<PendingFocusRemoval> myPendingRemovals;
	};
}
