#pragma once

#include "ShownUi.h"
#include "WindowEvents.h"

#include <gtest/gtest.h>

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <utility>
#include <vector>

// A player's way through the running game as a list of steps, taken at the barrier's meetings: a
// step is called once a meeting until it says it is done, and then the next one starts at the next
// meeting. An event pushed at one meeting reaches the logic frame two meetings later, so every
// gesture is followed by a step that waits for what it should bring about. A step that is not done
// within its limit fails the test under its name and closes the window. Main thread, at the barrier.
class Tour
{
public:
	using Step = std::function<bool()>;

	static constexpr int ourDefaultLimit = 120;

	Tour& Then(std::string aName, Step aStep, const int& aMeetingLimit = ourDefaultLimit)
	{
		mySteps.push_back({ std::move(aName), std::move(aStep), aMeetingLimit });
		return *this;
	}

	Tour& Do(std::string aName, std::function<void()> anAction)
	{
		return Then(std::move(aName), [action = std::move(anAction)] {
			action();
			return true;
		});
	}

	Tour& WaitFor(std::string aName, Step aCondition, const int& aMeetingLimit = ourDefaultLimit)
	{
		return Then(std::move(aName), std::move(aCondition), aMeetingLimit);
	}

	// Down at one meeting, up at the next, then the given number of meetings for the frame that reads
	// it to have run.
	Tour& PressKey(const std::string& aName, const SDL_Scancode& aScancode, const SDL_Keycode& aKey)
	{
		Do(aName + " down", [aScancode, aKey] { PushKey(aScancode, aKey, true); });
		Do(aName + " up", [aScancode, aKey] { PushKey(aScancode, aKey, false); });
		return Idle(2);
	}

	Tour& Idle(const int& aMeetings)
	{
		for (int meeting = 0; meeting < aMeetings; ++meeting)
		{
			Do("idle", [] {});
		}
		return *this;
	}

	// The mouse to the element's middle, which then shows hovered; pressed there, which shows it
	// pressed; and let go, after which the element's action has run, unless the caller waits for
	// something else (a click that ends the game is never seen done). The element is looked up at
	// every meeting, as menus may be rebuilt between the steps.
	Tour& Click(const std::string& aName, std::function<Ptr<UiElement>()> aFind, const bool& aWaitForRelease = true)
	{
		const auto find = std::make_shared<std::function<Ptr<UiElement>()>>(std::move(aFind));
		const auto stateIs = [find](const std::uint32_t aState) {
			Ptr<UiElement> element = (*find)();
			return !element.Expired() && element->GetState() == aState;
		};
		WaitFor(aName + " shown", [find] { return !(*find)().Expired(); });
		Do("point at " + aName, [find] { PushMouseMotion(GetCentre((*find)())); });
		WaitFor(aName + " hovered", [stateIs] { return stateIs(1); });
		Do("press on " + aName, [find] { PushMouseButton(SDL_BUTTON_LEFT, true, GetCentre((*find)())); });
		WaitFor(aName + " pressed", [stateIs] { return stateIs(2); });
		Do("let go of " + aName, [find] { PushMouseButton(SDL_BUTTON_LEFT, false, GetCentre((*find)())); });
		if (!aWaitForRelease)
		{
			return *this;
		}
		return WaitFor(aName + " released", [stateIs, find] { return (*find)().Expired() || !stateIs(2); });
	}

	Tour& ClickNamed(const std::string& anObjectName)
	{
		return Click(anObjectName, [anObjectName] { return FindShownElement<UiElement>(anObjectName); });
	}

	Tour& ClickLabelled(const std::string& aLabel)
	{
		return Click("\"" + aLabel + "\"", [aLabel] { return FindShownButton(aLabel).StaticCast<UiElement>(); });
	}

	// The last step of a tour whose steps end the game: the tour is finished when the game ends while
	// it waits, and fails when the game is still running after the limit.
	Tour& ThenTheGameEnds(const int& aMeetingLimit = ourDefaultLimit)
	{
		myEndsTheGame = true;
		return WaitFor("the game's end", [] { return false; }, aMeetingLimit);
	}

	// One meeting of the tour; false once it is over, done or failed.
	bool AtBarrier()
	{
		++myMeeting;
		if (myNext >= mySteps.size())
		{
			return false;
		}
		Entry& entry = mySteps[myNext];
		if (entry.step())
		{
			++myNext;
			myMeetingsInStep = 0;
			return myNext < mySteps.size();
		}
		if (++myMeetingsInStep > entry.limit)
		{
			ADD_FAILURE() << "the tour's step \"" << entry.name << "\" was not done within " << entry.limit << " meetings";
			myNext = mySteps.size();
			myFailed = true;
			CloseTheWindow();
			return false;
		}
		return true;
	}

	// Every step done, the game's end included for a tour that waits for it. After the run.
	bool IsFinished() const { return myNext + (myEndsTheGame ? 1 : 0) >= mySteps.size() && !myFailed; }
	// The meeting under way, counted from 1.
	int GetMeeting() const { return myMeeting; }

private:
	struct Entry
	{
		std::string name;
		Step step;
		int limit;
	};

	std::vector<Entry> mySteps;
	std::size_t myNext = 0;
	int myMeetingsInStep = 0;
	int myMeeting = 0;
	bool myFailed = false;
	bool myEndsTheGame = false;
};
