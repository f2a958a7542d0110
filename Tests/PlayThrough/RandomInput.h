#pragma once

#include "CommonUtilities/Math/Vector2.h"

#include <SDL_gamecontroller.h>
#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <random>
#include <string>
#include <utility>
#include <vector>

class AutomatedPlayer;

// Seeded random input through the automated player's hands, the game's real input path: keys, mouse
// motion and clicks (on random spots and on the buttons, sliders and toggles shown), the virtual
// pad's buttons, sticks and triggers, and changes of the window's size. It opens the pause menu,
// options, level select and the levels as a careless player would, but never quits the game: no
// press that could reach a Quit button or the main menu's Back. On the route's turn; every action
// is one of the player's decisions, so a failure names the last ones.
class RandomInput
{
public:
	RandomInput(std::uint32_t aSeed, AutomatedPlayer& aPlayer);

	// That many game seconds of random input, frame by frame; then lets go of everything and gives
	// the keyboard and mouse back to the route.
	void Play(const float& aSeconds);

private:
	struct Release
	{
		int at = 0;
		SDL_Scancode scancode = SDL_SCANCODE_UNKNOWN;
		SDL_Keycode key = SDLK_UNKNOWN;
		SDL_GameControllerButton padButton = SDL_CONTROLLER_BUTTON_INVALID;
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

	void Step();
	void ReleaseDue();
	void ReadTheScreen();
	void StartSomething();
	void PressKey();
	void MoveMouse();
	void StartClick(bool aOnUi);
	void AdvanceGesture();
	void PressPadButton();
	void MovePadAxis();
	void ChangeWindowSize();

	// The pause, back and confirm presses: kept away from moments when they could end the game.
	bool MayPressPauseOrBack() const;
	bool MayConfirm() const;
	bool MayPressLeftAt(const CommonUtilities::Vector2f& aSpot) const;
	bool IsSettled() const;

	int Random(int aLow, int aHigh);
	CommonUtilities::Vector2f RandomSpot();
	void Note(const std::string& anAction);

	std::mt19937 myRandom;
	AutomatedPlayer& myPlayer;
	int myFrame = 0;
	std::vector<Release> myReleases;
	MouseGesture myGesture;
	bool myGestureRunning = false;
	// The frame of the last change the screen may not show yet: a pause, back or confirm press, a left
	// click, a new scene, a fade, a new window size.
	int myLastUnsettling = 0;
	std::string mySceneName;
	bool myMainMenuShown = false;
	std::vector<std::pair<CommonUtilities::Vector2f, CommonUtilities::Vector2f>> myQuitRectangles;
};
