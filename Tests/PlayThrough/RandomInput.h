#pragma once

#include "CommonUtilities/Math/Vector2.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <deque>
#include <random>
#include <string>
#include <vector>

class VirtualPad;

// Seeded random input through the game's real input path: keys, mouse motion and clicks (on
// random spots and on the buttons, sliders and toggles shown), the virtual pad's buttons, sticks
// and triggers, and changes of the window's size. It opens the pause menu, options, level select
// and the levels as a careless player would, but never quits the game: no press that could reach
// a Quit button or the main menu's Back. Main thread, one Step at each meeting of the barrier.
class RandomInput
{
public:
	RandomInput(std::uint32_t aSeed, VirtualPad& aPad);

	// This meeting's input: lets go of what is due and perhaps starts something new.
	void Step();
	// Lets go of every key, button, stick and trigger it holds, for the route to take over.
	void LetGo();

	// What it did last, oldest first, for a failure's message.
	std::string DescribeRecentActions() const;

private:
	struct HeldKey
	{
		SDL_Scancode scancode;
		SDL_Keycode key;
		int releaseAt;
	};

	struct HeldPadButton
	{
		SDL_GameControllerButton button;
		int releaseAt;
	};

	// A click: the pointer to the spot, the press once the game has seen it there, the release later.
	struct MouseGesture
	{
		std::uint8_t button = 0;
		CommonUtilities::Vector2f spot;
		int pressAt = 0;
		int releaseAt = 0;
		bool pressed = false;
	};

	void ReleaseDue();
	void ReadTheScreen();
	void StartSomething();
	void PressKey();
	void MoveMouse();
	void StartClick(bool aOnUi);
	void PressPadButton();
	void MovePadAxis();
	void ChangeWindowSize();
	void AdvanceGesture();

	// The pause, back and confirm presses: kept away from moments when they could end the game.
	bool MayPressPauseOrBack() const;
	bool MayConfirm() const;
	bool MayPressLeftAt(const CommonUtilities::Vector2f& aSpot) const;
	bool IsSettled() const;

	int Random(int aLow, int aHigh);
	CommonUtilities::Vector2f RandomSpot();
	void Note(std::string anAction);

	std::mt19937 myRandom;
	VirtualPad& myPad;
	int myMeeting = 0;
	std::vector<HeldKey> myHeldKeys;
	std::vector<HeldPadButton> myHeldPadButtons;
	std::vector<SDL_GameControllerAxis> myMovedAxes;
	MouseGesture myGesture;
	bool myGestureRunning = false;
	// The meeting of the last change that the screen may not show yet: a pause, back or confirm press,
	// a new scene, a fade, a new window size.
	int myLastUnsettling = 0;
	std::string mySceneName;
	bool myInMenuScene = false;
	bool myMainMenuShown = false;
	bool myQuitShown = false;
	std::vector<std::pair<CommonUtilities::Vector2f, CommonUtilities::Vector2f>> myQuitRectangles;
	std::deque<std::string> myRecentActions;
};
