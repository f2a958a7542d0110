#include "EnemyFight.h"

#include "AutomatedPlayer.h"

#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Enemies/EnemyKind.h"
#include "Game/Game/Components/Enemies/EnemyStateMachine.h"

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <iterator>
#include <limits>

using CommonUtilities::Vector3f;

namespace
{
	// A charged swing lands 200 ahead with a reach of 200 once the wind-up is over; grounded enemies
	// stop 250 away, flying ones 200, and come nearer while it winds up.
	constexpr float ourSwingReach = 330.0f;
	// The wind-up's frames, held through, and the time from the press until the blow lands, when those
	// it hits are stunned; and the time it then takes to run clear of a blow from one it missed.
	constexpr int ourWindUpFrames = 26;
	constexpr float ourSwingBusy = 0.95f;
	constexpr float ourStepAway = 0.2f;
	// A shot flies this high above the player's floor.
	constexpr float ourSightHeadroom = 60.0f;
	// Shots only while nobody is this near (the arms take most of a second to come down), and only at
	// enemies this far at most.
	constexpr float ourShotFrom = 550.0f;
	constexpr float ourShotReach = 1100.0f;
	// An enemy attacks once it has chased for a second; its blow falls this long after the attack
	// begins, and the attack runs its clip out before the enemy idles and chases again.
	constexpr float ourChaseBeforeAttack = 1.0f;
	constexpr float ourGroundedStrike = 0.5f;
	constexpr float ourFlyingStrike = 0.6f;
	constexpr float ourAttackLength = 1.1f;
	// The blow is still to be feared a little after it should have fallen.
	constexpr float ourStrikeSlack = 0.15f;
	// An enemy ready within its reach that has not attacked for this long cannot; the time taken as
	// no blow at all.
	constexpr float ourPatience = 1.5f;
	constexpr float ourNoBlow = 10.0f;
	// Enemies start an attack this near the player, and chase it at these speeds.
	constexpr float ourGroundedAttackRange = 250.0f;
	constexpr float ourFlyingAttackRange = 200.0f;
	constexpr float ourGroundedSpeed = 300.0f;
	constexpr float ourFlyingSpeed = 350.0f;
	// A roll's run.
	constexpr float ourRollLength = 650.0f;
	// Running from a blow: the directions weighed, how far ahead the floor must run on, how much the
	// middle of the arena draws, and how far a floor may rise or fall under the run.
	constexpr int ourFleeDirections = 16;
	constexpr float ourFleeLook = 250.0f;
	constexpr float ourFleeInward = 0.6f;
	constexpr float ourLevelTolerance = 30.0f;
	// Half a body: how near a closed gate a run may pass.
	constexpr float ourBlockerMargin = 50.0f;
	// Near enough for an enemy's blow to reach: a grounded one lunges before its blow of radius 100
	// falls 120 ahead.
	constexpr float ourBlowReach = 450.0f;
	// Farther enemies cannot come near before a swing is over.
	constexpr float ourDangerReach = 700.0f;
	// How long ago an enemy seen for the first time is taken to have entered its state: ready to attack.
	constexpr float ourUnknownPast = 1.0f;
	// The chase follows a way planned this often.
	constexpr float ourChaseReplanSeconds = 0.3f;
	constexpr float ourChaseWaypointReach = 60.0f;
	// Frames for a change of the input to reach the logic frame that reads it.
	constexpr int ourInputFrames = 2;

	const char* KindName(const int& aKind)
	{
		return aKind == EnemyKind::Flying ? "flying" : "grounded";
	}

	std::string Describe(const Vector3f& aSpot)
	{
		char text[64];
		std::snprintf(text, sizeof(text), "(%.0f, %.0f, %.0f)", aSpot.x, aSpot.y, aSpot.z);
		return text;
	}
}

EnemyFight::EnemyFight(AutomatedPlayer& aPlayer, const std::string& aLevel)
	: myPlayer(aPlayer), myEyes(aPlayer.Eyes()), myHands(aPlayer.GetHands()), myMap(WalkGridMap::Load(aLevel))
{
}

bool EnemyFight::IsClear(const FightArea& anArea) const
{
	return std::ranges::none_of(myEyes.Enemies(), [&](const GameEyes::SeenEnemy& anEnemy) { return anArea.Holds(anEnemy.position); });
}

void EnemyFight::Forget()
{
	myTracked.clear();
}

int EnemyFight::GetSpent() const
{
	return mySpent;
}

int EnemyFight::GetRefilled() const
{
	return myRefilled;
}

const std::set<int>& EnemyFight::GetShotKinds() const
{
	return myShotKinds;
}

const std::set<int>& EnemyFight::GetStruckKinds() const
{
	return myStruckKinds;
}

float EnemyFight::Now() const
{
	return myPlayer.GetSeconds();
}

int EnemyFight::Ammo() const
{
	return myEyes.Statistic(PlayerStatsKey::Ammo);
}

bool EnemyFight::CanShoot() const
{
	return myEyes.IsRangedAttackUnlocked() && Ammo() > 0;
}

void EnemyFight::Frame()
{
	myPlayer.NextFrame();
	Track();
	myPlayer.ThrowIfDied();
}

void EnemyFight::Frames(const int& aCount)
{
	for (int frame = 0; frame < aCount; ++frame)
	{
		Frame();
	}
}

// Frame by frame until the condition holds; false when the limit passed first.
bool EnemyFight::FramesUntil(const std::function<bool()>& aCondition, const float& aLimitSeconds)
{
	const float start = Now();
	while (!aCondition())
	{
		if (Now() - start > aLimitSeconds)
		{
			return false;
		}
		Frame();
	}
	return true;
}

// Each live enemy, with the time its present state began.
void EnemyFight::Track()
{
	std::vector<Tracked> tracked;
	for (const GameEyes::SeenEnemy& enemy : myEyes.Enemies())
	{
		// Seen for the first time, it may have chased long enough to attack at once.
		Tracked now{ enemy, enemy.state == EnemyStateId::Attacking ? Now() : Now() - ourUnknownPast };
		for (const Tracked& before : myTracked)
		{
			if (before.seen.identity == enemy.identity)
			{
				now.since = before.seen.state == enemy.state ? before.since : Now();
			}
		}
		tracked.push_back(now);
	}
	myTracked = std::move(tracked);
}

std::vector<EnemyFight::Tracked> EnemyFight::EnemiesIn(const FightArea& anArea) const
{
	std::vector<Tracked> inside;
	std::ranges::copy_if(myTracked, std::back_inserter(inside), [&](const Tracked& anEnemy) { return anArea.Holds(anEnemy.seen.position); });
	return inside;
}

std::optional<EnemyFight::Tracked> EnemyFight::NearestIn(const FightArea& anArea) const
{
	std::optional<Tracked> nearest;
	for (const Tracked& enemy : EnemiesIn(anArea))
	{
		if (!nearest || Distance(enemy) < Distance(*nearest))
		{
			nearest = enemy;
		}
	}
	return nearest;
}

float EnemyFight::Distance(const Tracked& anEnemy) const
{
	return HorizontalDistance(myEyes.PlayerPosition(), anEnemy.seen.position);
}

// The soonest the enemy's blow can fall, in seconds from now, going by its state and how long it
// has been in it.
float EnemyFight::SoonestBlow(const Tracked& anEnemy) const
{
	const bool flying = anEnemy.seen.kind == EnemyKind::Flying;
	const float strike = StrikeDelay(anEnemy);
	const float in = Now() - anEnemy.since;
	// An attack begins only within its reach of the player.
	const float approach = std::max(0.0f, Distance(anEnemy) - (flying ? ourFlyingAttackRange : ourGroundedAttackRange)) /
		(flying ? ourFlyingSpeed : ourGroundedSpeed);
	switch (anEnemy.seen.state)
	{
	case EnemyStateId::Attacking:
		return IsStriking(anEnemy) ? std::max(0.0f, strike - in) : ourAttackLength - in + std::max(ourChaseBeforeAttack, approach) + strike;
	case EnemyStateId::Moving:
		// One that has stood ready within its reach this long without attacking cannot reach the
		// player (a ledge between them): it waits for nobody.
		return approach == 0.0f && in > ourChaseBeforeAttack + ourPatience ? ourNoBlow
																			 : std::max(ourChaseBeforeAttack - in, approach) + strike;
	case EnemyStateId::Dead:
		return std::numeric_limits<float>::max();
	default:
		return std::max(ourChaseBeforeAttack, approach) + strike;
	}
}

// The nearest enemy close enough to strike whose blow may fall within the time; with none, one
// whose blow is on its way.
std::optional<EnemyFight::Tracked> EnemyFight::Danger(const float& aWithin) const
{
	std::optional<Tracked> danger;
	for (const Tracked& enemy : myTracked)
	{
		const bool coming = aWithin > 0.0f ? SoonestBlow(enemy) < aWithin : IsStriking(enemy);
		const float reach = aWithin > 0.0f ? ourDangerReach : ourBlowReach;
		if (coming && Distance(enemy) < reach && (!danger || Distance(enemy) < Distance(*danger)))
		{
			danger = enemy;
		}
	}
	return danger;
}

bool EnemyFight::IsStriking(const Tracked& anEnemy) const
{
	return anEnemy.seen.state == EnemyStateId::Attacking && Now() - anEnemy.since < StrikeDelay(anEnemy) + ourStrikeSlack;
}

float EnemyFight::StrikeDelay(const Tracked& anEnemy)
{
	return anEnemy.seen.kind == EnemyKind::Flying ? ourFlyingStrike : ourGroundedStrike;
}

// Nothing on the walk grid between the player and the spot stands higher than the player's
// floor, so that a shot flies clear.
bool EnemyFight::IsInSight(const Vector3f& aSpot) const
{
	const Vector3f from = myEyes.PlayerPosition();
	const float length = HorizontalDistance(from, aSpot);
	for (float along = WalkGridMap::ourCellSize; along < length; along += WalkGridMap::ourCellSize * 0.5f)
	{
		const Vector3f spot = from + (aSpot - from) * (along / length);
		const std::optional<std::uint8_t> cell = myMap.CellAt(spot);
		if (!cell || *cell == 0 || static_cast<float>(*cell) * WalkGridMap::ourHeightStep > from.y + ourSightHeadroom)
		{
			return false;
		}
	}
	return true;
}

// Goes for the nearest enemy in the area until the condition holds. Swings only when no blow
// can fall before the swing is over and the player has stepped away; otherwise stands, so that
// the enemy comes and attacks, runs from the blow and swings once it has fallen. Shoots while
// there is ammunition, nobody is near and nothing stands in between. Waits at the spot for
// enemies still to come.
void EnemyFight::Fight(const std::string& aGoal, const FightArea& anArea, const FightArea& anArena, const Vector3f& aWaitingSpot,
	const std::function<bool()>& aDone, const float& aLimitSeconds)
{
	myPlayer.Decide("fight: " + aGoal);
	const float start = Now();
	Track();
	while (!aDone())
	{
		if (Now() - start > aLimitSeconds)
		{
			myPlayer.Fail(aGoal, std::to_string(EnemiesIn(anArea).size()) + " enemies left after " + std::to_string(aLimitSeconds) + " s");
		}
		const std::optional<Tracked> target = NearestIn(anArea);
		myHands.SetRoll(false);
		if (myEyes.PlayerState() != PlayerStateId::Walk)
		{
			myHands.StopSteering();
		}
		else if (const std::optional<Tracked> danger = Danger(0.0f))
		{
			if (!myFleeing || !(*myFleeing == danger->seen.identity))
			{
				myPlayer.Decide("away from the blow of a " + std::string(KindName(danger->seen.kind)) + " enemy at " + Describe(danger->seen.position));
			}
			myFleeing = danger->seen.identity;
			KeepAwayFrom(*danger, anArena);
			Frame();
			continue;
		}
		else if (!target)
		{
			SteerOrStop(aWaitingSpot);
		}
		else if (!Danger(ourSwingBusy + ourStepAway))
		{
			const float distance = Distance(*target);
			if (distance <= ourSwingReach)
			{
				SwingAt(*target);
				continue;
			}
			if (CanShoot() && !IsAnyoneWithin(ourShotFrom) && distance < ourShotReach && IsInSight(target->seen.position))
			{
				ShootAt(*target);
				continue;
			}
			Chase(target->seen.position);
		}
		else
		{
			myHands.StopSteering();
		}
		Frame();
	}
	myHands.StopSteering();
	myHands.SetRoll(false);
}

void EnemyFight::SteerOrStop(const Vector3f& aSpot)
{
	if (HorizontalDistance(myEyes.PlayerPosition(), aSpot) > ourChaseWaypointReach)
	{
		Chase(aSpot);
	}
	else
	{
		myHands.StopSteering();
	}
}

// Toward the spot on a way round what stands between, planned again as the spot moves.
void EnemyFight::Chase(const Vector3f& aSpot)
{
	const Vector3f position = myEyes.PlayerPosition();
	if (Now() - myChasePlannedAt > ourChaseReplanSeconds || myChase.empty())
	{
		myChase = FindPath(myMap, position, aSpot, myEyes.Blockers()).value_or(std::vector<Vector3f>{ aSpot });
		myChasePlannedAt = Now();
	}
	while (myChase.size() > 1 && HorizontalDistance(position, myChase.front()) < ourChaseWaypointReach)
	{
		myChase.erase(myChase.begin());
	}
	myHands.SteerToward(position, myChase.front());
}

// Away from the enemy, on the most direct way that the floor carries on level for a while,
// bending toward the middle of the arena so that walls and corners do not pin the player.
void EnemyFight::KeepAwayFrom(const Tracked& anEnemy, const FightArea& anArena)
{
	const Vector3f position = myEyes.PlayerPosition();
	const Vector3f away = Flat(position - anEnemy.seen.position, Vector3f(1.0f, 0.0f, 0.0f));
	const Vector3f inward = Flat(anArena.Middle(position.y) - position, Vector3f());
	std::optional<Vector3f> best;
	float bestScore = -std::numeric_limits<float>::max();
	for (int step = 0; step < ourFleeDirections; ++step)
	{
		const float angle = static_cast<float>(step) * 6.2831853f / static_cast<float>(ourFleeDirections);
		const Vector3f way(std::cos(angle), 0.0f, std::sin(angle));
		const float score = way.Dot(away) + ourFleeInward * way.Dot(inward);
		if (score > bestScore && IsLevelWay(position, position + way * ourFleeLook))
		{
			best = way;
			bestScore = score;
		}
	}
	const Vector3f way = best.value_or(away);
	myHands.SteerToward(position, position + way);
	// A roll, where the floor runs on level, carries the player clear and no blow lands during it.
	myHands.SetRoll(IsLevelWay(position, position + way * ourRollLength));
}

Vector3f EnemyFight::Flat(const Vector3f& aVector, const Vector3f& aWhenNone)
{
	const Vector3f flat(aVector.x, 0.0f, aVector.z);
	return flat.Length() > 0.0f ? flat.GetNormalized() : aWhenNone;
}

// Open cells at the floor's height all the way from the player's own cell, which the grid counts
// as wall when the player stands against one, and no closed gate across: a roll's run takes no
// chance on either.
bool EnemyFight::IsLevelWay(const Vector3f& aFrom, const Vector3f& aTo) const
{
	const std::vector<PathBlocker> blockers = myEyes.Blockers();
	const float length = HorizontalDistance(aFrom, aTo);
	for (float along = WalkGridMap::ourCellSize; along <= length; along += WalkGridMap::ourCellSize * 0.5f)
	{
		const Vector3f spot = aFrom + (aTo - aFrom) * (along / length);
		const std::optional<std::uint8_t> cell = myMap.CellAt(spot);
		if (!cell || *cell == 0 || std::abs(static_cast<float>(*cell) * WalkGridMap::ourHeightStep - aFrom.y) > ourLevelTolerance ||
			std::ranges::any_of(blockers, [&](const PathBlocker& aBlocker) { return IsWithin(aBlocker, spot); }))
		{
			return false;
		}
	}
	return true;
}

bool EnemyFight::IsWithin(const PathBlocker& aBlocker, const Vector3f& aSpot)
{
	return std::abs(aSpot.x - aBlocker.centre.x) <= aBlocker.halfWidthX + ourBlockerMargin &&
		std::abs(aSpot.z - aBlocker.centre.z) <= aBlocker.halfWidthZ + ourBlockerMargin;
}

// The health left in the enemies of one kind: it falls with every hit that lands.
int EnemyFight::HealthOf(const int& aKind) const
{
	int health = 0;
	for (const Tracked& enemy : myTracked)
	{
		health += enemy.seen.kind == aKind ? enemy.seen.health : 0;
	}
	return health;
}

// The reticle turned to the target, so that the swing turns to it, and the attack held through
// the wind-up: a charged swing, twice the damage over a wide reach, that stuns whoever it does not
// kill. A kind's health that fell was this blow's; ammunition that grew, its reward.
void EnemyFight::SwingAt(const Tracked& aTarget)
{
	const int flying = HealthOf(EnemyKind::Flying);
	const int grounded = HealthOf(EnemyKind::Grounded);
	const int ammo = Ammo();
	myPlayer.Decide("swing at a " + std::string(KindName(aTarget.seen.kind)) + " enemy at " + Describe(aTarget.seen.position) + ", health " +
		std::to_string(aTarget.seen.health));
	myFleeing.reset();
	myHands.TurnToward(myEyes.PlayerPosition(), aTarget.seen.position);
	Frame();
	myHands.SetAttack(true);
	FramesUntil([&] { return myEyes.PlayerState() == PlayerStateId::MeleeAttack; }, 0.3f);
	myHands.StopSteering();
	Frames(ourWindUpFrames);
	myHands.SetAttack(false);
	FramesUntil([&] { return myEyes.PlayerState() != PlayerStateId::MeleeAttack; }, 2.0f);
	myRefilled += std::max(0, Ammo() - ammo);
	if (HealthOf(EnemyKind::Flying) < flying)
	{
		myStruckKinds.insert(EnemyKind::Flying);
	}
	if (HealthOf(EnemyKind::Grounded) < grounded)
	{
		myStruckKinds.insert(EnemyKind::Grounded);
	}
}

// The aim held raises the arms; the reticle is put on the target, the player turns to it and the
// attack fires along that line. Shots while ammunition lasts and nobody comes near.
void EnemyFight::ShootAt(const Tracked& aTarget)
{
	myPlayer.Decide("shoot at a " + std::string(KindName(aTarget.seen.kind)) + " enemy at " + Describe(aTarget.seen.position));
	const Ptr<GameObject> identity = aTarget.seen.identity;
	myHands.StopSteering();
	myHands.SetAim(true);
	const bool aiming = FramesUntil([&] { return myEyes.PlayerState() == PlayerStateId::RangedAttack; }, 0.5f);
	for (std::optional<Tracked> target = aTarget; aiming && target && Ammo() > 0 && !IsAnyoneWithin(ourShotFrom - 100.0f) && IsInSight(target->seen.position);
		 target = Find(identity))
	{
		if (myEyes.PlayerState() != PlayerStateId::RangedAttack)
		{
			break;
		}
		myHands.AimAt(myEyes.PlayerPosition(), target->seen.position);
		Frames(ourInputFrames + 1);
		const int health = HealthOf(target->seen.kind);
		const int ammo = Ammo();
		myHands.SetAttack(true);
		Frames(ourInputFrames);
		myHands.SetAttack(false);
		if (!FramesUntil([&] { return Ammo() < ammo; }, 0.5f))
		{
			break;
		}
		mySpent += ammo - Ammo();
		if (FramesUntil([&] { return HealthOf(aTarget.seen.kind) < health; }, 0.3f))
		{
			myShotKinds.insert(aTarget.seen.kind);
		}
	}
	myHands.SetAim(false);
	myHands.StopSteering();
	FramesUntil([&] { return myEyes.PlayerState() != PlayerStateId::RangedAttack; }, 2.0f);
}

bool EnemyFight::IsAnyoneWithin(const float& aDistance) const
{
	return std::ranges::any_of(myTracked, [&](const Tracked& anEnemy) { return Distance(anEnemy) < aDistance; });
}

std::optional<EnemyFight::Tracked> EnemyFight::Find(const Ptr<GameObject>& anIdentity) const
{
	const auto found = std::ranges::find_if(myTracked, [&](const Tracked& anEnemy) { return anEnemy.seen.identity == anIdentity; });
	return found == myTracked.end() ? std::nullopt : std::optional<Tracked>(*found);
}
