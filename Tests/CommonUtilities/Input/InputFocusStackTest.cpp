/*
 * Checks the input focus stack through its static calls, which act on the one live instance, so a
 * stack object has to exist before they run. Layers are pushed with a name, a pass-through flag
 * and a priority; a test then asks which names have focus, takes layers off at once or after some
 * updates, and asks again. Tests on the fixture get a fresh stack each, while the others build
 * their own, because a second live instance trips an assertion.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Input/InputFocusStack.h"

#include <string>
#include <vector>

using CommonUtilities::InputFocusStack;

namespace
{
	// With only blocking layers the focus is the top layer's; taking it off one layer at a time
	// reads the stack from the top down.
	std::vector<std::string> PeelFromTop(const std::vector<std::string>& aNames)
	{
		// Each pass finds the name in focus, removes it with delay 0 and starts over, until no
		// listed name has focus. A pass-through layer could give several names focus at once, and
		// then the order of aNames would decide the result.
		std::vector<std::string> order;
		for (bool found = true; found;)
		{
			found = false;
			for (const std::string& name : aNames)
			{
				if (InputFocusStack::HasFocus(name))
				{
					order.push_back(name);
					InputFocusStack::Remove(name, 0);
					found = true;
					break;
				}
			}
		}
		return order;
	}
}

class InputFocusStackTest : public testing::Test
{
protected:
	InputFocusStack myStack;
};

TEST_F(InputFocusStackTest, EmptyStackHasNoFocusAndIgnoresRemovals)
{
	EXPECT_FALSE(InputFocusStack::HasFocus("Player"));
	EXPECT_FALSE(InputFocusStack::Contains("Player"));
	InputFocusStack::Remove("Player", 0);
	InputFocusStack::Remove("Player", 1);
	InputFocusStack::Update();
	EXPECT_FALSE(InputFocusStack::HasFocus("Player"));
}

// A name has focus if no blocking layer of another name lies above its upper entry. With Player
// and Dialogue blocking and a pass-through layer on top, the top layer and Dialogue have focus,
// and Dialogue stops the search before Player.
TEST(InputFocusStackLayers, FocusGoesDownOnlyThroughPassThroughLayers)
{
	struct Layer
	{
		std::string name;
		bool passThrough;
	};
	struct Case
	{
		const char* description;
		std::vector<Layer> bottomToTop;
		std::vector<std::string> withFocus;
		std::vector<std::string> withoutFocus;
	};
	const Case cases[] = {
		{ "a blocking layer on top", { { "Player", false }, { "Pause Menu", false } }, { "Pause Menu" }, { "Player" } },
		{ "a pass-through layer on top", { { "Player", false }, { "Pause Menu", true } }, { "Pause Menu", "Player" }, {} },
		{ "the upper entry of a name decides", { { "Player", false }, { "Dialogue", false }, { "Player", false } },
			{ "Player" }, { "Dialogue" } },
		{ "a blocking layer under a pass-through one",
			{ { "Player", false }, { "Dialogue", false }, { "Ranged Attack Unlocked UI", true } },
			{ "Ranged Attack Unlocked UI", "Dialogue" }, { "Player" } },
		{ "an absent name", { { "Player", true } }, { "Player" }, { "Dialogue" } },
		{ "names differing in case or length", { { "Player", true } }, { "Player" }, { "player", "Player ", "Playe" } },
	};
	for (const Case& testCase : cases)
	{
		// Ends with the loop body, so the next case can create its own instance.
		InputFocusStack stack;
		for (const Layer& layer : testCase.bottomToTop)
		{
			// Equal priorities make push order the layer order, so each list reads from bottom to
			// top.
			InputFocusStack::Push(layer.name, layer.passThrough, 0);
		}
		for (const std::string& name : testCase.withFocus)
		{
			EXPECT_TRUE(InputFocusStack::HasFocus(name)) << testCase.description << ": " << name;
		}
		for (const std::string& name : testCase.withoutFocus)
		{
			EXPECT_FALSE(InputFocusStack::HasFocus(name)) << testCase.description << ": " << name;
		}
	}
}

TEST_F(InputFocusStackTest, PriorityOrdersLayersAndEqualPrioritiesStackInPushOrder)
{
	InputFocusStack::Push("zero", false, 0);
	InputFocusStack::Push("five", false, 5);
	InputFocusStack::Push("three", false, 3);
	InputFocusStack::Push("minus one", false, -1);
	InputFocusStack::Push("second three", false, 3);
	// Priority 5 comes off first, then the two 3s with the later push on top, then 0 and -1. The
	// names are passed in push order, which differs from the expected result, so the order must
	// come from the stack.
	EXPECT_EQ(PeelFromTop({ "zero", "five", "three", "minus one", "second three" }),
		(std::vector<std::string>{ "five", "second three", "three", "zero", "minus one" }));
}

TEST_F(InputFocusStackTest, ImmediateRemovalTakesEveryEntryOfTheName)
{
	InputFocusStack::Push("Player", false, 0);
	InputFocusStack::Push("Dialogue", true, 0);
	InputFocusStack::Push("Player", false, 0);
	InputFocusStack::Push("Player", true, 0);
	// Had the removal stopped after the top entry, the blocking Player below it would still keep
	// Dialogue out of focus.
	InputFocusStack::Remove("Player", 0);
	EXPECT_FALSE(InputFocusStack::Contains("Player"));
	EXPECT_TRUE(InputFocusStack::HasFocus("Dialogue"));
}

TEST_F(InputFocusStackTest, DelayedRemovalKeepsTheLayerUntilItsUpdatesHaveRun)
{
	struct Case
	{
		int delay;
		int updatesUntilGone;
	};
	// Delay 1 lasts until the next update and delay 3 until the third; a negative delay such as -2
	// acts like 1, not like the immediate removal of 0.
	for (const Case testCase : { Case{ 1, 1 }, Case{ 2, 2 }, Case{ 3, 3 }, Case{ -2, 1 } })
	{
		InputFocusStack::Push("Player", false, 0);
		InputFocusStack::Push("Pause Menu", false, 0);
		InputFocusStack::Remove("Pause Menu", testCase.delay);
		for (int update = 0; update < testCase.updatesUntilGone; ++update)
		{
			EXPECT_TRUE(InputFocusStack::HasFocus("Pause Menu")) << "delay " << testCase.delay << ", update " << update;
			EXPECT_FALSE(InputFocusStack::HasFocus("Player")) << "delay " << testCase.delay << ", update " << update;
			InputFocusStack::Update();
		}
		EXPECT_FALSE(InputFocusStack::Contains("Pause Menu")) << "delay " << testCase.delay;
		EXPECT_TRUE(InputFocusStack::HasFocus("Player")) << "delay " << testCase.delay;
		InputFocusStack::Remove("Player", 0);
	}
}

TEST_F(InputFocusStackTest, PendingRemovalsRunIndependently)
{
	InputFocusStack::Push("Player", false, 0);
	InputFocusStack::Push("Dialogue", true, 0);
	InputFocusStack::Push("Ranged Attack Unlocked UI", true, 0);
	InputFocusStack::Remove("Dialogue", 2);
	// Asked for later but with the shorter delay, so it must end first without disturbing the
	// count for Dialogue.
	InputFocusStack::Remove("Ranged Attack Unlocked UI", 1);
	InputFocusStack::Update();
	EXPECT_TRUE(InputFocusStack::Contains("Dialogue"));
	EXPECT_FALSE(InputFocusStack::Contains("Ranged Attack Unlocked UI"));
	InputFocusStack::Update();
	EXPECT_FALSE(InputFocusStack::Contains("Dialogue"));
	EXPECT_TRUE(InputFocusStack::HasFocus("Player"));
}

TEST_F(InputFocusStackTest, PushingANameAgainCancelsItsPendingRemoval)
{
	InputFocusStack::Push("Player", false, 0);
	InputFocusStack::Push("Pause Menu", false, 0);
	InputFocusStack::Push("Dialogue", true, 0);
	// Closed and reopened within one frame.
	InputFocusStack::Remove("Pause Menu", 1);
	InputFocusStack::Remove("Dialogue", 1);
	InputFocusStack::Push("Pause Menu", false, 0);
	// Three updates outlast the delay of 1, so a removal that survived the second push would have
	// taken Pause Menu by now, as it does Dialogue.
	for (int update = 0; update < 3; ++update)
	{
		InputFocusStack::Update();
	}
	EXPECT_TRUE(InputFocusStack::HasFocus("Pause Menu"));
	EXPECT_FALSE(InputFocusStack::HasFocus("Player"));
	EXPECT_FALSE(InputFocusStack::Contains("Dialogue"));

	InputFocusStack::Remove("Pause Menu", 0);
	EXPECT_FALSE(InputFocusStack::Contains("Pause Menu"));
	EXPECT_TRUE(InputFocusStack::HasFocus("Player"));
}

TEST(InputFocusStackInstance, OneAtATime)
{
	EXPECT_ASSERTION(InputFocusStack::HasFocus("Player"), "ourInstance != nullptr");
	{
		InputFocusStack stack;
		EXPECT_ASSERTION(InputFocusStack second, "ourInstance == nullptr");
	}
	// Construction succeeds because the end of the block released the instance.
	InputFocusStack again;
	EXPECT_FALSE(InputFocusStack::HasFocus("Player"));
}
