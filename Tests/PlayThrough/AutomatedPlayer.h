#pragma once

#include "GameEyes.h"
#include "Hands.h"

#include "CommonUtilities/Math/Vector3.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <deque>
#include <filesystem>
#include <functional>
#include <stdexcept>
#include <string>

class FrameHandOff;

// A goal the automated player could not reach; the message says where it stood and what it did last.
class GoalFailed : public std::runtime_error
{
public:
	using std::runtime_error::runtime_error;
};

// Plays the running game on the route's thread: closed-loop behaviours that watch the game at every
// frame and act only through its input path, each within a limit in game seconds (one frame is one
// fixed step). A goal not reached in time fails with a report and the last picture on screen.
class AutomatedPlayer
{
public:
	static constexpr float ourFrameSeconds = 1.0f / 30.0f;

	AutomatedPlayer(FrameHandOff& aHandOff, std::filesystem::path aPictureFolder);

	const GameEyes& Eyes() const;
	Hands& GetHands();
	FrameHandOff& GetHandOff();

	// Gives the frame back to the game; returns at the next one.
	void NextFrame();
	// Game seconds since the route started.
	float GetSeconds() const;

	// Keeps what the player decided, for the report of a failure.
	void Decide(const std::string& aDecision);
	[[noreturn]] void Fail(const std::string& aGoal, const std::string& aWhy);

	// Waits, frame by frame, until the condition holds; fails the goal past the limit.
	void WaitUntil(const std::string& aGoal, const std::function<bool()>& aCondition, const float& aLimitSeconds);
	void Wait(const float& aSeconds);
	// Down for one frame, then up.
	void PressKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey);
	// The pointer to the shown element of that name (or the button of that label), then a click on it;
	// the caller waits for what the click brings about.
	void ClickUi(const std::string& aGoal, const std::string& anElement);
	// Walks toward the world spot until the condition holds (a scene change, a fade, being near).
	void WalkUntil(const std::string& aGoal, const CommonUtilities::Vector3f& aSpot, const std::function<bool()>& aCondition,
		const float& aLimitSeconds);
	// Walks until the player stands within that many units of the spot, across the ground.
	void WalkTo(const std::string& aGoal, const CommonUtilities::Vector3f& aSpot, const float& aWithin, const float& aLimitSeconds);
	// The last step of a run that ends the game: frames until it does.
	void WaitForTheEnd(const std::string& aGoal, const float& aLimitSeconds);

private:
	std::string Report(const std::string& aGoal, const std::string& aWhy) const;
	// The screen as last drawn, kept in the picture folder; the path, or why there is none.
	std::string SaveLastPicture();

	FrameHandOff& myHandOff;
	std::filesystem::path myPictureFolder;
	GameEyes myEyes;
	Hands myHands;
	int myFrames = 0;
	std::deque<std::string> myDecisions;
};
