/*
 * Plays the game from a test: it reads the game's state through myEyes, acts through myHands, and
 * lets the game advance one frame at a time through the hand-off. Goals such as walking, striking,
 * collecting or healing are loops that check a condition, check the time limit, set the input and
 * call NextFrame. Walking follows a planned way kept in myWay, which is planned again after jumps,
 * level changes, stops and delays. A missed goal ends in Fail, which throws GoalFailed with a
 * report; a death ends the goal with PlayerDied if myStopOnDeath is set.
 */
#include "AutomatedPlayer.h"

#include "FrameHandOff.h"
#include "PortalArrival.h"
#include "ReferencePicture.h"

#include "Engine/brin/graphics/DX11.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Platform/Graphics/ReadBack.h"

#include <SDL_gamecontroller.h>
#include <SDL_mouse.h>

#include <algorithm>
#include <cstdio>
#include <limits>
#include <sstream>
#include <utility>

using CommonUtilities::Vector3f;

namespace
{
	constexpr std::size_t ourKeptDecisions = 10;
	// A move farther than this in one frame is a respawn or a new level: the way is planned again.
	constexpr float ourJumpDistance = 250.0f;
	// Gates open and crates break meanwhile.
	constexpr float ourReplanSeconds = 4.0f;
	constexpr float ourWaypointReach = 35.0f;
	constexpr float ourStuckSeconds = 1.5f;
	// Stuck means less than this distance covered within ourStuckSeconds: 30 units in 1.5 seconds
	// counts as stuck, 50 does not.
	constexpr float ourLeastProgress = 40.0f;
	constexpr float ourBackOffSeconds = 0.5f;
	constexpr float ourCrateInTheWay = 250.0f;
	constexpr float ourCrateSeconds = 10.0f;
	// How near a swing reaches: it hits a ball 150 units ahead of the player, 100 across.
	constexpr float ourStrikeReach = 190.0f;
	constexpr float ourSwingSeconds = 0.4f;
	// Farther than this, a target is reached on a planned way.
	constexpr float ourFarAway = 500.0f;
	// A behaviour that checks its limit this often within one frame is going round without the game.
	constexpr int ourChecksInOneFrame = 100000;
	// A portal is walked into from its arrival spot, reached within this, and each walk's limit.
	constexpr float ourBeforeThePortal = 40.0f;
	constexpr float ourPortalWalkSeconds = 90.0f;
	constexpr float ourIntoThePortalSeconds = 10.0f;
	// The limits for what there is to do at a healing station.
	constexpr float ourStationWalkSeconds = 60.0f;
	constexpr float ourStationStrikeSeconds = 30.0f;
	constexpr float ourHealthPickupSeconds = 10.0f;
	constexpr float ourBreakFrom = 110.0f;
	constexpr float ourBreakSeconds = 20.0f;
	constexpr float ourBreakWalkSeconds = 40.0f;
}

AutomatedPlayer::AutomatedPlayer(FrameHandOff& aHandOff, std::filesystem::path aPictureFolder)
	: myHandOff(aHandOff), myPictureFolder(std::move(aPictureFolder)), myHands(aHandOff)
{
}

const GameEyes& AutomatedPlayer::Eyes() const
{
	return myEyes;
}

Hands& AutomatedPlayer::GetHands()
{
	return myHands;
}

FrameHandOff& AutomatedPlayer::GetHandOff()
{
	return myHandOff;
}

// Game time moves only with the frames counted here. A loop that waits for the game has to come
// through this method, or its clock stands still.
void AutomatedPlayer::NextFrame()
{
	myHandOff.NextFrame();
	++myFrames;
	myChecksThisFrame = 0;
}

// Counted in frames, not read from a clock, so time limits mean the same on a slow machine as on a
// fast one.
float AutomatedPlayer::GetSeconds() const
{
	return static_cast<float>(myFrames) * ourFrameSeconds;
}

void AutomatedPlayer::Decide(const std::string& aDecision)
{
	char time[32];
	std::snprintf(time, sizeof(time), "%8.2f s ", GetSeconds());
	myDecisions.push_back(time + aDecision);
	if (myTrace)
	{
		std::printf("%s | %s\n", myDecisions.back().c_str(), myEyes.Statistics().c_str());
		std::fflush(stdout);
	}
	// The eleventh decision pushes out the oldest, so a report shows the last ten in order.
	if (myDecisions.size() > ourKeptDecisions)
	{
		myDecisions.pop_front();
	}
}

void AutomatedPlayer::SetTrace(const bool& aTrace)
{
	myTrace = aTrace;
}

void AutomatedPlayer::SetStopOnDeath(const bool& aStop)
{
	myStopOnDeath = aStop;
}

// Does not return: it throws GoalFailed, and callers rely on that when they use a value right
// after the check that led here. The report is composed before the picture is saved, so it
// describes the state at the moment of failure.
void AutomatedPlayer::Fail(const std::string& aGoal, const std::string& aWhy)
{
	myHands.LetGoOfEverything();
	std::string report = Report(aGoal, aWhy);
	report += "\n  last picture: " + SaveLastPicture();
	throw GoalFailed(report);
}

void AutomatedPlayer::WaitUntil(const std::string& aGoal, const std::function<bool()>& aCondition, const float& aLimitSeconds)
{
	const float start = GetSeconds();
	// The condition is tested before the limit, so one that already holds costs no frame, and one
	// that comes true on the last frame still counts.
	while (!aCondition())
	{
		FailIfLate(aGoal, start, aLimitSeconds);
		NextFrame();
	}
}

void AutomatedPlayer::Wait(const float& aSeconds)
{
	const float end = GetSeconds() + aSeconds;
	while (GetSeconds() < end)
	{
		NextFrame();
	}
}

// The key is held for one full frame and released for another, so the game sees both changes even
// when two presses follow each other.
void AutomatedPlayer::PressKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey)
{
	myHands.SetKey(aScancode, aKey, true);
	NextFrame();
	myHands.SetKey(aScancode, aKey, false);
	NextFrame();
}

// Goes through the element's states, waiting for 1 under the pointer and then 2 under the button,
// because a click sent before the game has noticed the pointer could be lost. Each of the three
// waits has its own limit of 5 seconds. The release takes effect with the next frame that the
// caller runs.
void AutomatedPlayer::ClickUi(const std::string& aGoal, const std::string& anElement)
{
	Decide("click \"" + anElement + "\"");
	constexpr float limit = 5.0f;
	WaitUntil(aGoal + ": \"" + anElement + "\" shown", [&] { return myEyes.UiRectangle(anElement).has_value(); }, limit);
	myHands.MouseTo(myEyes.UiRectangle(anElement)->Centre());
	WaitUntil(aGoal + ": \"" + anElement + "\" hovered", [&] { return myEyes.UiElementState(anElement) == 1; }, limit);
	myHands.SetMouseButton(SDL_BUTTON_LEFT, true);
	WaitUntil(aGoal + ": \"" + anElement + "\" pressed", [&] { return myEyes.UiElementState(anElement) == 2; }, limit);
	myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
}

void AutomatedPlayer::WalkUntil(const std::string& aGoal, const Vector3f& aSpot, const std::function<bool()>& aCondition,
	const float& aLimitSeconds)
{
	Decide("walk: " + aGoal);
	const float start = GetSeconds();
	// Empty matches no level name, so the first pass that can act makes a plan. Clearing it later
	// forces a new one in the same way.
	std::string plannedIn;
	Vector3f last = myEyes.PlayerPosition();
	Vector3f checked = last;
	float checkedAt = start;
	float plannedAt = start;
	while (!aCondition())
	{
		CheckGoing(aGoal, start, aLimitSeconds);
		const Vector3f position = myEyes.PlayerPosition();
		// While the player cannot act, the stuck timer is held back, so a pause or a cutscene does
		// not count as being stuck. The limit of the goal keeps running.
		if (!CanAct())
		{
			myHands.StopSteering();
			plannedIn.clear();
			checkedAt = GetSeconds();
			NextFrame();
			continue;
		}
		const std::string level = myEyes.LevelName();
		const bool jumped = HorizontalDistance(position, last) > ourJumpDistance;
		if (level != plannedIn || jumped || GetSeconds() - plannedAt > ourReplanSeconds)
		{
			Plan(aSpot);
			plannedIn = level;
			plannedAt = GetSeconds();
			checked = position;
			checkedAt = plannedAt;
		}
		// Skips waypoints already reached but stops at the last one, so the index stays valid and
		// the player keeps steering to the goal until the condition holds.
		while (myNextWaypoint + 1 < myWay.size() && HorizontalDistance(position, myWay[myNextWaypoint]) < ourWaypointReach)
		{
			++myNextWaypoint;
		}
		myHands.SteerToward(position, myWay[myNextWaypoint]);
		if (GetSeconds() - checkedAt > ourStuckSeconds)
		{
			if (HorizontalDistance(position, checked) < ourLeastProgress)
			{
				Unstick(myWay[myNextWaypoint]);
				// Unstick may have broken something or walked another way, which replaces the
				// shared myWay, so the old plan no longer applies.
				plannedIn.clear();
			}
			// Read again, because Unstick lets frames pass and the position from the start of this
			// turn is out of date.
			checked = myEyes.PlayerPosition();
			checkedAt = GetSeconds();
		}
		last = position;
		NextFrame();
	}
	myHands.StopSteering();
	// The condition may come true in the very frame in which the player dies; this makes it a
	// death and not a success.
	ThrowIfDied();
}

// Being near is not enough: the player must also be able to act, so that the next step can start
// at once.
void AutomatedPlayer::WalkTo(const std::string& aGoal, const Vector3f& aSpot, const float& aWithin, const float& aLimitSeconds)
{
	WalkUntil(aGoal, aSpot, [&] { return CanAct() && HorizontalDistance(myEyes.PlayerPosition(), aSpot) <= aWithin; }, aLimitSeconds);
}

void AutomatedPlayer::WalkIntoPortal(const std::string& aGoal, const std::uint32_t& anIndex)
{
	// Remembered before walking, because a different level name is one of the two signs that the
	// portal was entered.
	const std::string level = myEyes.LevelName();
	const std::optional<PortalArrival> portal = FindPortalArrival(anIndex);
	const std::optional<GameEyes::SeenPortal> seen = myEyes.Portal(anIndex);
	if (!portal || !seen)
	{
		Fail(aGoal, level + " has no portal " + std::to_string(anIndex));
	}
	if (!seen->open)
	{
		Fail(aGoal, "the portal " + std::to_string(anIndex) + " of " + level + " is closed");
	}
	WalkTo(aGoal + ": before the portal", portal->spot, ourBeforeThePortal, ourPortalWalkSeconds);
	// Toward the portal itself: its posts close its cells on the walk grid, so a spot beyond it would
	// be planned round the frame instead of through the opening.
	WalkUntil(aGoal, portal->portal, [&] { return myEyes.IsFading() || myEyes.LevelName() != level; }, ourIntoThePortalSeconds);
}

void AutomatedPlayer::Strike(const std::string& aGoal, const std::string& aName, const std::function<bool()>& aDone,
	const float& aLimitSeconds)
{
	StrikeTarget(aGoal, *Choose(aGoal, aName), aDone, aLimitSeconds);
}

// Ends when aDone holds or when the target can no longer be found; with an empty aDone only the
// second applies, which means striking until it is gone. The target is looked up again on each
// turn, so a moving one is followed.
void AutomatedPlayer::StrikeTarget(const std::string& aGoal, const GameEyes::SeenObject& aTarget, const std::function<bool()>& aDone,
	const float& aLimitSeconds)
{
	const float start = GetSeconds();
	Decide("strike " + aTarget.name);
	float nearest = std::numeric_limits<float>::max();
	float nearerAt = start;
	std::optional<GameEyes::SeenObject> target;
	while (!(aDone && aDone()) && (target = myEyes.Find(aTarget.identity)))
	{
		CheckGoing(aGoal, start, aLimitSeconds);
		if (!CanAct())
		{
			myHands.StopSteering();
			NextFrame();
			continue;
		}
		const float distance = HorizontalDistance(myEyes.PlayerPosition(), target->position);
		// Only a gain of more than 10 units (a quarter of 40) counts as coming nearer, so small
		// jitter does not restart the timer.
		if (distance < nearest - ourLeastProgress * 0.25f)
		{
			nearest = distance;
			nearerAt = GetSeconds();
		}
		// A target that cannot be come closer to (hovering over a ledge, behind a low wall) is swung at
		// from where the swing may still reach it.
		const bool noCloser = GetSeconds() - nearerAt > ourStuckSeconds && distance < ourStrikeReach * 1.5f;
		// Normally the swing starts within 190 units. Without progress for 1.5 seconds it is tried
		// from up to 285, so a target hovering at 250 is still attacked.
		if (distance <= ourStrikeReach || noCloser)
		{
			SwingAt(target->position);
			continue;
		}
		if (distance > ourFarAway || GetSeconds() - nearerAt > ourStuckSeconds)
		{
			// Aims for 133 units, well inside the reach, and passes on only the time left: with a
			// limit of 30 seconds and 12 used, the walk gets 18.
			ApproachOnAWay(aGoal, aTarget.identity, ourStrikeReach * 0.7f, aLimitSeconds - (GetSeconds() - start));
			// Forgets the old best distance, so the next measurement counts as progress and
			// restarts the timer.
			nearest = std::numeric_limits<float>::max();
			continue;
		}
		// Straight at it when near: the way to a thing in the way may run through it.
		myHands.SteerToward(myEyes.PlayerPosition(), target->position);
		NextFrame();
	}
}

void AutomatedPlayer::ApproachOnAWay(const std::string& aGoal, const Ptr<GameObject>& anIdentity, const float& aWithin, const float& aLimitSeconds)
{
	const std::optional<GameEyes::SeenObject> target = myEyes.Find(anIdentity);
	if (!target)
	{
		return;
	}
	// The way leads to where the target was at the start, while the condition follows where it is
	// now. The walk also ends if the target disappears.
	WalkUntil(aGoal + ": near " + target->name, target->position, [&] {
		const std::optional<GameEyes::SeenObject> now = myEyes.Find(anIdentity);
		return !now || (CanAct() && HorizontalDistance(myEyes.PlayerPosition(), now->position) <= aWithin);
	}, aLimitSeconds);
}

// Breaks everything of that name within aReach of aSpot, taking the one nearest to the player each
// time. The list is fetched anew after each target, since one swing may break several.
void AutomatedPlayer::BreakAllNear(const std::string& aGoal, const std::string& aName, const Vector3f& aSpot, const float& aReach,
	const std::function<void()>& anAfterEach)
{
	const auto nearestWithin = [&]() -> std::optional<GameEyes::SeenObject> {
		std::vector<GameEyes::SeenObject> within = myEyes.Objects(aName);
		std::erase_if(within, [&](const GameEyes::SeenObject& anObject) { return HorizontalDistance(aSpot, anObject.position) > aReach; });
		const Vector3f position = myEyes.PlayerPosition();
		const auto nearest = std::ranges::min_element(within, {}, [&](const GameEyes::SeenObject& anObject) {
			return HorizontalDistance(position, anObject.position);
		});
		return nearest == within.end() ? std::nullopt : std::optional(*nearest);
	};
	for (std::optional<GameEyes::SeenObject> target = nearestWithin(); target; target = nearestWithin())
	{
		// Up to it on a planned way: straight at it, a strike may run into a parapet or a ledge.
		WalkTo(aGoal + ": up to the " + target->name, target->position, ourBreakFrom, ourBreakWalkSeconds);
		// The target may already be gone, because a walk that gets stuck strikes crates and
		// crystals in its way.
		if (myEyes.Find(target->identity))
		{
			StrikeTarget(aGoal, *target, {}, ourBreakSeconds);
		}
		if (anAfterEach)
		{
			anAfterEach();
		}
	}
}

void AutomatedPlayer::Collect(const std::string& aGoal, const std::string& aName, const float& aLimitSeconds)
{
	CollectTarget(aGoal, *Choose(aGoal, aName), aLimitSeconds);
}

// The object counts as collected once it can no longer be found, whatever removed it. The walk
// heads for its position at the time of the call.
void AutomatedPlayer::CollectTarget(const std::string& aGoal, const GameEyes::SeenObject& aTarget, const float& aLimitSeconds)
{
	Decide("collect " + aTarget.name);
	WalkUntil(aGoal, aTarget.position, [&] { return !myEyes.Find(aTarget.identity); }, aLimitSeconds);
}

// Returns false without touching the station when health is full. True means that the station was
// used; it does not promise that health has risen yet.
bool AutomatedPlayer::HealAtTheStation(const std::string& aGoal)
{
	const int health = myEyes.Statistic(PlayerStatsKey::Health);
	if (health >= myEyes.Statistic(PlayerStatsKey::MaxHealth))
	{
		Decide("not hurt: the healing station stays full");
		return false;
	}
	const std::optional<GameEyes::SeenObject> station = Choose(aGoal, "HealingStation");
	WalkTo(aGoal + ": up to the station", station->position, ourStrikeFrom, ourStationWalkSeconds);
	const auto healed = [&] { return myEyes.Statistic(PlayerStatsKey::Health) > health; };
	// Striking stops as soon as health rises or a pickup exists, so no further swings are spent on
	// the station.
	StrikeTarget(aGoal, *station, [&] { return healed() || !myEyes.Objects("Health Pickup").empty(); }, ourStationStrikeSeconds);
	// The drop flies to the player on its own; walking onto it takes it sooner.
	if (const std::optional<GameEyes::SeenObject> drop = myEyes.Nearest("Health Pickup", myEyes.PlayerPosition()); drop && !healed())
	{
		CollectTarget(aGoal + ": its health", *drop, ourHealthPickupSeconds);
	}
	return true;
}

void AutomatedPlayer::WaitForTheEnd(const std::string& aGoal, const float& aLimitSeconds)
{
	Decide("wait for the game to end");
	// The condition is never true, so there are two ways out: GameEnded, which is the wanted
	// result and is swallowed, or the limit, whose GoalFailed passes through to the caller.
	try
	{
		WaitUntil(aGoal, [] { return false; }, aLimitSeconds);
	}
	catch (const GameEnded&)
	{
	}
}

// The result always holds a value, since Fail throws when nothing is found; callers dereference it
// without a check.
std::optional<GameEyes::SeenObject> AutomatedPlayer::Choose(const std::string& aGoal, const std::string& aName)
{
	std::optional<GameEyes::SeenObject> target = myEyes.Nearest(aName, myEyes.PlayerPosition());
	if (!target)
	{
		Fail(aGoal, "nothing called \"" + aName + "\" is in the level");
	}
	return target;
}

// The turn gets a frame of its own before the attack, so the swing goes the new way. The attack is
// held for one frame, and the wait keeps the next swing from starting inside this one.
void AutomatedPlayer::SwingAt(const Vector3f& aSpot)
{
	myHands.StopSteering();
	myHands.TurnToward(myEyes.PlayerPosition(), aSpot);
	NextFrame();
	myHands.SetAttack(true);
	NextFrame();
	myHands.StopSteering();
	myHands.SetAttack(false);
	Wait(ourSwingSeconds);
}

bool AutomatedPlayer::CanAct() const
{
	return myEyes.IsPlaying() && !myEyes.IsPaused() && myEyes.PlayerState() == PlayerStateId::Walk;
}

// Leaves myWay with at least one point, as WalkUntil indexes it without a check. It first looks
// for a way round all blockers, then for one through those that break, and at last takes the goal
// itself as the only waypoint.
void AutomatedPlayer::Plan(const Vector3f& aSpot)
{
	const Vector3f position = myEyes.PlayerPosition();
	const WalkGridMap& map = MapOf(myEyes.LevelName());
	std::optional<std::vector<Vector3f>> way = FindPath(map, position, aSpot, myEyes.Blockers(true));
	if (!way)
	{
		// Crates and crystals break: through them, striking them when they stop the walk.
		way = FindPath(map, position, aSpot, myEyes.Blockers(false));
		Decide(way ? "the way runs through what breaks" : "no way");
	}
	if (!way || way->empty())
	{
		Decide("no way found from (" + std::to_string(static_cast<int>(position.x)) + ", " + std::to_string(static_cast<int>(position.z)) +
			"): straight on");
		way = std::vector<Vector3f>{ aSpot };
	}
	myWay = std::move(*way);
	myNextWaypoint = 0;
}

// Loads the map of a level on first use and keeps it for later plans. A failed load ends in Fail,
// so the iterator is valid at the return.
const WalkGridMap& AutomatedPlayer::MapOf(const std::string& aLevel)
{
	auto found = myMaps.find(aLevel);
	if (found == myMaps.end())
	{
		try
		{
			found = myMaps.emplace(aLevel, WalkGridMap::Load(aLevel)).first;
		}
		catch (const std::runtime_error& anError)
		{
			Fail("the walk grid of " + aLevel, anError.what());
		}
	}
	return found->second;
}

// Strikes the nearest crate within 250 units, or else the nearest crystal within that distance.
// Only when neither is there does it step back from the waypoint for half a second.
void AutomatedPlayer::Unstick(const Vector3f& aSpot)
{
	const Vector3f position = myEyes.PlayerPosition();
	Decide("stuck at (" + std::to_string(static_cast<int>(position.x)) + ", " + std::to_string(static_cast<int>(position.z)) + ")");
	for (const char* breakable : { "Crate", "Currency Crystal" })
	{
		const std::optional<GameEyes::SeenObject> inTheWay = myEyes.Nearest(breakable, position);
		if (inTheWay && HorizontalDistance(position, inTheWay->position) < ourCrateInTheWay)
		{
			StrikeTarget("what is in the way", *inTheWay, {}, ourCrateSeconds);
			return;
		}
	}
	Decide("back off");
	// The arguments are swapped on purpose: steering from the waypoint toward the player points
	// away from the waypoint.
	myHands.SteerToward(aSpot, position);
	Wait(ourBackOffSeconds);
	myHands.StopSteering();
}

void AutomatedPlayer::FailIfLate(const std::string& aGoal, const float& aStart, const float& aLimitSeconds)
{
	// Game time stands still in a loop that runs no frame, so the time limit below could not stop
	// it. This counter, reset by NextFrame, does.
	if (++myChecksThisFrame > ourChecksInOneFrame)
	{
		Fail(aGoal, "going round without letting the game run");
	}
	if (GetSeconds() - aStart > aLimitSeconds)
	{
		Fail(aGoal, "not reached within " + std::to_string(aLimitSeconds) + " s");
	}
}

// Death is checked first, so dying on the last allowed frame is reported as a death and not as a
// goal missed for lack of time.
void AutomatedPlayer::CheckGoing(const std::string& aGoal, const float& aStart, const float& aLimitSeconds)
{
	ThrowIfDied();
	FailIfLate(aGoal, aStart, aLimitSeconds);
}

void AutomatedPlayer::ThrowIfDied() const
{
	if (myStopOnDeath && myEyes.PlayerState() == PlayerStateId::Death)
	{
		throw PlayerDied();
	}
}

std::string AutomatedPlayer::Report(const std::string& aGoal, const std::string& aWhy) const
{
	std::ostringstream report;
	const CommonUtilities::Vector3f position = myEyes.PlayerPosition();
	report << "The automated player failed the goal \"" << aGoal << "\": " << aWhy << "\n  at " << GetSeconds()
		   << " s of game time, scene \"" << myEyes.SceneName() << "\", level \"" << myEyes.LevelName() << "\"\n  player at ("
		   << position.x << ", " << position.y << ", " << position.z << "), state " << myEyes.PlayerStateName() << ", "
		   << myEyes.Statistics() << "\n  last decisions:";
	for (const std::string& decision : myDecisions)
	{
		report << "\n    " << decision;
	}
	return report.str();
}

std::string AutomatedPlayer::SaveLastPicture()
{
	const std::filesystem::path path = myPictureFolder / "last-picture.png";
	bool written = false;
	try
	{
		// The result comes back through a captured local, so the work has to be finished when
		// RunOnMainThread returns.
		myHandOff.RunOnMainThread([&] { written = WritePng(path, Platform::ReadBackBuffer(Vesk::DX11::SwapChain)); });
	}
	catch (const GameEnded&)
	{
		// GameEnded is turned into text here, as it would otherwise leave Fail in place of the
		// report on the goal.
		return "none, the game had ended";
	}
	return written ? path.string() : "none, " + path.string() + " could not be written";
}
