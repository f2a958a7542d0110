#include "AutomatedPlayer.h"

#include "FrameHandOff.h"
#include "ReferencePicture.h"

#include "Engine/brin/graphics/DX11.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Platform/Graphics/ReadBack.h"

#include <SDL_gamecontroller.h>
#include <SDL_mouse.h>

#include <cstdio>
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
	constexpr float ourLeastProgress = 40.0f;
	constexpr float ourBackOffSeconds = 0.5f;
	// How near a swing reaches, and a shot.
	constexpr float ourStrikeReach = 130.0f;
	constexpr float ourShotReach = 550.0f;
	constexpr float ourSwingSeconds = 0.4f;
	constexpr float ourAimSeconds = 0.2f;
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

void AutomatedPlayer::NextFrame()
{
	myHandOff.NextFrame();
	++myFrames;
}

float AutomatedPlayer::GetSeconds() const
{
	return static_cast<float>(myFrames) * ourFrameSeconds;
}

void AutomatedPlayer::Decide(const std::string& aDecision)
{
	char time[32];
	std::snprintf(time, sizeof(time), "%8.2f s ", GetSeconds());
	myDecisions.push_back(time + aDecision);
	if (myDecisions.size() > ourKeptDecisions)
	{
		myDecisions.pop_front();
	}
}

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

void AutomatedPlayer::PressKey(const SDL_Scancode& aScancode, const SDL_Keycode& aKey)
{
	myHands.SetKey(aScancode, aKey, true);
	NextFrame();
	myHands.SetKey(aScancode, aKey, false);
	NextFrame();
}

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
	std::string plannedIn;
	Vector3f last = myEyes.PlayerPosition();
	Vector3f checked = last;
	float checkedAt = start;
	float plannedAt = start;
	while (!aCondition())
	{
		FailIfLate(aGoal, start, aLimitSeconds);
		const Vector3f position = myEyes.PlayerPosition();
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
				plannedIn.clear();
			}
			checked = myEyes.PlayerPosition();
			checkedAt = GetSeconds();
		}
		last = position;
		NextFrame();
	}
	myHands.StopSteering();
}

void AutomatedPlayer::WalkTo(const std::string& aGoal, const Vector3f& aSpot, const float& aWithin, const float& aLimitSeconds)
{
	WalkUntil(aGoal, aSpot, [&] { return CanAct() && HorizontalDistance(myEyes.PlayerPosition(), aSpot) <= aWithin; }, aLimitSeconds);
}

void AutomatedPlayer::Strike(const std::string& aGoal, const std::string& aName, const std::function<bool()>& aDone,
	const float& aLimitSeconds)
{
	const float start = GetSeconds();
	std::optional<GameEyes::SeenObject> target = Choose(aGoal, aName);
	Decide("strike " + target->name);
	while (!(aDone && aDone()))
	{
		FailIfLate(aGoal, start, aLimitSeconds);
		target = myEyes.Find(target->identity);
		if (!target)
		{
			return;
		}
		if (!CanAct())
		{
			myHands.StopSteering();
			NextFrame();
			continue;
		}
		if (HorizontalDistance(myEyes.PlayerPosition(), target->position) > ourStrikeReach)
		{
			const void* identity = target->identity;
			WalkUntil(aGoal + ": near " + target->name, target->position, [&] {
				const std::optional<GameEyes::SeenObject> now = myEyes.Find(identity);
				return !now || (CanAct() && HorizontalDistance(myEyes.PlayerPosition(), now->position) <= ourStrikeReach * 0.8f);
			}, aLimitSeconds - (GetSeconds() - start));
			continue;
		}
		SwingAt(target->position);
	}
}

void AutomatedPlayer::Shoot(const std::string& aGoal, const std::string& aName, const float& aLimitSeconds)
{
	const float start = GetSeconds();
	std::optional<GameEyes::SeenObject> target = Choose(aGoal, aName);
	Decide("shoot " + target->name);
	while ((target = myEyes.Find(target->identity)))
	{
		FailIfLate(aGoal, start, aLimitSeconds);
		if (!myEyes.IsRangedAttackUnlocked() || myEyes.Statistic(PlayerStatsKey::Ammo) <= 0)
		{
			Decide("no ammunition: strike " + target->name);
			Strike(aGoal, target->name, {}, aLimitSeconds - (GetSeconds() - start));
			return;
		}
		if (!CanAct())
		{
			myHands.StopSteering();
			NextFrame();
			continue;
		}
		if (HorizontalDistance(myEyes.PlayerPosition(), target->position) > ourShotReach)
		{
			WalkTo(aGoal + ": in range of " + target->name, target->position, ourShotReach * 0.8f, aLimitSeconds - (GetSeconds() - start));
			continue;
		}
		ShootAt(target->position);
	}
}

void AutomatedPlayer::FightEnemiesNear(const std::string& aGoal, const Vector3f& aSpot, const float& aRadius, const float& aLimitSeconds)
{
	Decide("fight near (" + std::to_string(static_cast<int>(aSpot.x)) + ", " + std::to_string(static_cast<int>(aSpot.z)) + ")");
	const float start = GetSeconds();
	for (;;)
	{
		FailIfLate(aGoal, start, aLimitSeconds);
		std::optional<GameEyes::SeenEnemy> nearest;
		const Vector3f position = myEyes.PlayerPosition();
		for (const GameEyes::SeenEnemy& enemy : myEyes.Enemies())
		{
			const bool closer = !nearest || HorizontalDistance(position, enemy.position) < HorizontalDistance(position, nearest->position);
			if (HorizontalDistance(aSpot, enemy.position) <= aRadius && closer)
			{
				nearest = enemy;
			}
		}
		if (!nearest)
		{
			return;
		}
		const float left = aLimitSeconds - (GetSeconds() - start);
		const bool shoot = nearest->kind == EnemyKind::Flying && myEyes.IsRangedAttackUnlocked() && myEyes.Statistic(PlayerStatsKey::Ammo) > 0;
		const std::string name = nearest->name;
		const void* identity = nearest->identity;
		// Aimed at that very enemy, not at its nearest namesake.
		const auto isThisOne = [&] { return !myEyes.Find(identity); };
		if (shoot)
		{
			Shoot(aGoal, name, left);
		}
		else
		{
			Strike(aGoal, name, isThisOne, left);
		}
	}
}

void AutomatedPlayer::Collect(const std::string& aGoal, const std::string& aName, const float& aLimitSeconds)
{
	const std::optional<GameEyes::SeenObject> target = Choose(aGoal, aName);
	Decide("collect " + target->name);
	const void* identity = target->identity;
	WalkUntil(aGoal, target->position, [&] { return !myEyes.Find(identity); }, aLimitSeconds);
}

void AutomatedPlayer::WaitForTheEnd(const std::string& aGoal, const float& aLimitSeconds)
{
	Decide("wait for the game to end");
	try
	{
		WaitUntil(aGoal, [] { return false; }, aLimitSeconds);
	}
	catch (const GameEnded&)
	{
	}
}

std::optional<GameEyes::SeenObject> AutomatedPlayer::Choose(const std::string& aGoal, const std::string& aName)
{
	std::optional<GameEyes::SeenObject> target = myEyes.Nearest(aName, myEyes.PlayerPosition());
	if (!target)
	{
		Fail(aGoal, "nothing called \"" + aName + "\" is in the level");
	}
	return target;
}

void AutomatedPlayer::SwingAt(const Vector3f& aSpot)
{
	myHands.StopSteering();
	const Vector3f position = myEyes.PlayerPosition();
	if (myHands.IsUsingPad())
	{
		myHands.SteerToward(position, aSpot);
		NextFrame();
		myHands.SetPadButton(SDL_CONTROLLER_BUTTON_X, true);
		NextFrame();
		myHands.StopSteering();
		myHands.SetPadButton(SDL_CONTROLLER_BUTTON_X, false);
	}
	else
	{
		myHands.MouseOverSpot(position, aSpot);
		NextFrame();
		myHands.SetMouseButton(SDL_BUTTON_LEFT, true);
		NextFrame();
		myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
	}
	Wait(ourSwingSeconds);
}

void AutomatedPlayer::ShootAt(const Vector3f& aSpot)
{
	myHands.StopSteering();
	const Vector3f position = myEyes.PlayerPosition();
	if (myHands.IsUsingPad())
	{
		myHands.SetPadTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 1.0f);
		myHands.AimStickAt(position, aSpot);
		Wait(ourAimSeconds);
		myHands.SetPadButton(SDL_CONTROLLER_BUTTON_X, true);
		NextFrame();
		myHands.SetPadButton(SDL_CONTROLLER_BUTTON_X, false);
		NextFrame();
		myHands.SetPadTrigger(SDL_CONTROLLER_AXIS_TRIGGERRIGHT, 0.0f);
		myHands.StopSteering();
	}
	else
	{
		myHands.MouseOverSpot(position, aSpot);
		myHands.SetMouseButton(SDL_BUTTON_RIGHT, true);
		Wait(ourAimSeconds);
		myHands.SetMouseButton(SDL_BUTTON_LEFT, true);
		NextFrame();
		myHands.SetMouseButton(SDL_BUTTON_LEFT, false);
		NextFrame();
		myHands.SetMouseButton(SDL_BUTTON_RIGHT, false);
	}
	Wait(ourSwingSeconds);
}

bool AutomatedPlayer::CanAct() const
{
	return myEyes.IsPlaying() && !myEyes.IsPaused() && myEyes.PlayerState() == PlayerStateId::Walk;
}

void AutomatedPlayer::Plan(const Vector3f& aSpot)
{
	const Vector3f position = myEyes.PlayerPosition();
	std::optional<std::vector<Vector3f>> way = FindPath(MapOf(myEyes.LevelName()), position, aSpot, myEyes.Blockers());
	if (!way || way->empty())
	{
		Decide("no way found from (" + std::to_string(static_cast<int>(position.x)) + ", " + std::to_string(static_cast<int>(position.z)) +
			"): straight on");
		way = std::vector<Vector3f>{ aSpot };
	}
	myWay = std::move(*way);
	myNextWaypoint = 0;
}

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

void AutomatedPlayer::Unstick(const Vector3f& aSpot)
{
	const Vector3f position = myEyes.PlayerPosition();
	Decide("stuck at (" + std::to_string(static_cast<int>(position.x)) + ", " + std::to_string(static_cast<int>(position.z)) + "): back off");
	myHands.SteerToward(aSpot, position);
	Wait(ourBackOffSeconds);
	myHands.StopSteering();
	const std::optional<GameEyes::SeenObject> crate = myEyes.Nearest("Crate", myEyes.PlayerPosition());
	if (crate && CanAct() && HorizontalDistance(myEyes.PlayerPosition(), crate->position) < ourStrikeReach * 2.0f)
	{
		Decide("strike the crate in the way");
		for (int swing = 0; swing < 3 && myEyes.Find(crate->identity) && CanAct(); ++swing)
		{
			SwingAt(crate->position);
		}
	}
}

void AutomatedPlayer::FailIfLate(const std::string& aGoal, const float& aStart, const float& aLimitSeconds)
{
	if (GetSeconds() - aStart > aLimitSeconds)
	{
		Fail(aGoal, "not reached within " + std::to_string(aLimitSeconds) + " s");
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
		myHandOff.RunOnMainThread([&] { written = WritePng(path, Platform::ReadBackBuffer(Vesk::DX11::SwapChain)); });
	}
	catch (const GameEnded&)
	{
		return "none, the game had ended";
	}
	return written ? path.string() : "none, " + path.string() + " could not be written";
}
