#pragma once

#include "GameEyes.h"
#include "Hands.h"
#include "WalkGridMap.h"

#include "CommonUtilities/Math/Vector3.h"

#include <SDL_keycode.h>
#include <SDL_scancode.h>

#include <cstdint>
#include <deque>
#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

class FrameHandOff;

// A goal the automated player could not reach; the message says where it stood and what it did last.
class GoalFailed : public std::runtime_error
{
public:
	using std::runtime_error::runtime_error;
};

// Thrown once the player has died: its level is loaded again and whoever plays it starts over.
struct PlayerDied
{
};

// Plays the running game on the route's thread: closed-loop behaviours that watch the game at every
// frame and act only through its input path, each within a limit in game seconds (one frame is one
// fixed step). A goal not reached in time fails with a report and the last picture on screen.
class AutomatedPlayer
{
public:
	static constexpr float ourFrameSeconds = 1.0f / 30.0f;
	// Near enough to strike a thing after a straight step or two.
	static constexpr float ourStrikeFrom = 160.0f;

	AutomatedPlayer(FrameHandOff& aHandOff, std::filesystem::path aPictureFolder);

	const GameEyes& Eyes() const;
	Hands& GetHands();
	FrameHandOff& GetHandOff();

	// Gives the frame back to the game; returns at the next one.
	void NextFrame();
	// Game seconds since the route started.
	float GetSeconds() const;

	// Keeps what the player decided, for the report of a failure; traced, also prints it at once.
	void Decide(const std::string& aDecision);
	void SetTrace(const bool& aTrace);
	// While set, a death ends whichever walk, strike or fight is under way with PlayerDied, for a
	// route that plays its level again from the start; waits go on through it.
	void SetStopOnDeath(const bool& aStop);
	// PlayerDied, when a death ends the goal under way.
	void ThrowIfDied() const;
	[[noreturn]] void Fail(const std::string& aGoal, const std::string& aWhy);

	// Waits, frame by frame, until the condition holds; fails the goal past the limit.
	void WaitUntil(const std::string& aGoal, const std::function<bool()>& aCondition, const float& aLimitSeconds);
	void Wait(const float& aSeconds);
	// Down for one frame, then up.
	void PressKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey);
	// The pointer to the shown element of that name (or the button of that label), then a click on it;
	// the caller waits for what the click brings about.
	void ClickUi(const std::string& aGoal, const std::string& anElement);
	// Walks toward the world spot until the condition holds (a scene change, a fade, being near): on
	// a way planned over the level's walk grid around closed gates and crates, planned again after a
	// death, a reload or a scene change; stuck for a while, it backs off, strikes what blocks and plans
	// again.
	void WalkUntil(const std::string& aGoal, const CommonUtilities::Vector3f& aSpot, const std::function<bool()>& aCondition,
		const float& aLimitSeconds);
	// Walks until the player stands within that many units of the spot, across the ground.
	void WalkTo(const std::string& aGoal, const CommonUtilities::Vector3f& aSpot, const float& aWithin, const float& aLimitSeconds);

	// Through the open portal of that index of the level shown: before it, then into it until the
	// fade begins or the scene goes.
	void WalkIntoPortal(const std::string& aGoal, const std::uint32_t& anIndex);

	// Walks near the nearest live object whose name starts with aName and swings at it (the mouse over
	// it, or the stick toward it on the pad) until it breaks or dies, or until aDone holds (a switch
	// lit, a gate open).
	void Strike(const std::string& aGoal, const std::string& aName, const std::function<bool()>& aDone = {},
		const float& aLimitSeconds = 40.0f);
	// Breaks every live object whose name starts with aName within the reach of the spot, nearest
	// first; anAfterEach runs after each one breaks.
	void BreakAllNear(const std::string& aGoal, const std::string& aName, const CommonUtilities::Vector3f& aSpot, const float& aReach,
		const std::function<void()>& anAfterEach = {});
	// Walks onto the nearest live object whose name starts with aName until it is gone (picked up).
	void Collect(const std::string& aGoal, const std::string& aName, const float& aLimitSeconds = 30.0f);
	// When hurt: up to the nearest healing station, strikes it until it drops its health, and takes
	// that; true when it went to the station. A station gives once: the caller knows whether this one
	// still holds its health.
	bool HealAtTheStation(const std::string& aGoal);
	// The last step of a run that ends the game: frames until it does.
	void WaitForTheEnd(const std::string& aGoal, const float& aLimitSeconds);

private:
	// One object a behaviour goes after, followed by its identity.
	std::optional<GameEyes::SeenObject> Choose(const std::string& aGoal, const std::string& aName);
	void StrikeTarget(const std::string& aGoal, const GameEyes::SeenObject& aTarget, const std::function<bool()>& aDone,
		const float& aLimitSeconds);
	void CollectTarget(const std::string& aGoal, const GameEyes::SeenObject& aTarget, const float& aLimitSeconds);
	// Walks on a planned way until within that distance of the object, or until it is gone.
	void ApproachOnAWay(const std::string& aGoal, const Ptr<GameObject>& anIdentity, const float& aWithin, const float& aLimitSeconds);
	// One swing at a spot: the pointer or the stick toward it and the attack pressed for a frame.
	void SwingAt(const CommonUtilities::Vector3f& aSpot);
	// The player can act: the level shown and the player in its walk.
	bool CanAct() const;
	void Plan(const CommonUtilities::Vector3f& aSpot);
	const WalkGridMap& MapOf(const std::string& aLevel);
	// Stuck: strikes the crate or crystal beside it, if any, or else backs off for a moment.
	void Unstick(const CommonUtilities::Vector3f& aSpot);
	void FailIfLate(const std::string& aGoal, const float& aStart, const float& aLimitSeconds);
	// FailIfLate, and PlayerDied when a death ends the goal.
	void CheckGoing(const std::string& aGoal, const float& aStart, const float& aLimitSeconds);
	std::string Report(const std::string& aGoal, const std::string& aWhy) const;
	// The screen as last drawn, kept in the picture folder; the path, or why there is none.
	std::string SaveLastPicture();

	FrameHandOff& myHandOff;
	std::filesystem::path myPictureFolder;
	GameEyes myEyes;
	Hands myHands;
	int myFrames = 0;
	int myChecksThisFrame = 0;
	bool myTrace = false;
	bool myStopOnDeath = false;
	std::deque<std::string> myDecisions;
	std::map<std::string, WalkGridMap> myMaps;
	std::vector<CommonUtilities::Vector3f> myWay;
	std::size_t myNextWaypoint = 0;
};
