#pragma once

#include "GameEyes.h"
#include "PathSearch.h"
#include "WalkGridMap.h"

#include "CommonUtilities/Math/Vector3.h"

#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

class AutomatedPlayer;
class Hands;

// An upright box of a level, seen from above.
struct FightArea
{
	float minX;
	float minZ;
	float maxX;
	float maxZ;

	// The square of that half width about the spot.
	static constexpr FightArea Around(const CommonUtilities::Vector3f& aSpot, const float& aHalfWidth)
	{
		return { aSpot.x - aHalfWidth, aSpot.z - aHalfWidth, aSpot.x + aHalfWidth, aSpot.z + aHalfWidth };
	}

	bool Holds(const CommonUtilities::Vector3f& aSpot) const { return aSpot.x >= minX && aSpot.x <= maxX && aSpot.z >= minZ && aSpot.z <= maxZ; }
	CommonUtilities::Vector3f Middle(const float& aHeight) const { return { (minX + maxX) * 0.5f, aHeight, (minZ + maxZ) * 0.5f }; }
};

// Fights as a player who watches each enemy's moves, on the keys and mouse or on the pad: the
// attack held through the wind-up swings a charged blow at the reticle, the aim held and the attack
// fire a shot. It swings only when no blow can fall before its own has landed, runs (and rolls) from
// a blow on its way, and shoots at enemies still far off once the ranged attack is unlocked. Keeps a
// tally of what the shots and the swings hurt.
class EnemyFight
{
public:
	EnemyFight(AutomatedPlayer& aPlayer, const std::string& aLevel);

	// Goes for the nearest enemy in the area until the condition holds, fleeing within the arena and
	// waiting at the spot for enemies still to come; fails the goal past the limit.
	void Fight(const std::string& aGoal, const FightArea& anArea, const FightArea& anArena, const CommonUtilities::Vector3f& aWaitingSpot,
		const std::function<bool()>& aDone, const float& aLimitSeconds);
	// No live enemy in the area now: between fights too, when the tracked enemies are a fight's last frame.
	bool IsClear(const FightArea& anArea) const;
	// Forgets the enemies seen: a level loaded again has new ones.
	void Forget();

	// One frame, with the enemies watched; a death ends it as it ends the player's walks.
	void Frame();
	// Frame by frame until the condition holds; false when the limit passed first.
	bool FramesUntil(const std::function<bool()>& aCondition, const float& aLimitSeconds);

	// Ammunition fired, and won back by blows.
	int GetSpent() const;
	int GetRefilled() const;
	// The enemy kinds that shots, and swings, have hurt.
	const std::set<int>& GetShotKinds() const;
	const std::set<int>& GetStruckKinds() const;

private:
	// An enemy as the fight follows it from frame to frame.
	struct Tracked
	{
		GameEyes::SeenEnemy seen;
		// When it was first seen in its state, in game seconds.
		float since = 0.0f;
	};

	float Now() const;
	int Ammo() const;
	bool CanShoot() const;
	void Frames(const int& aCount);
	void Track();
	std::vector<Tracked> EnemiesIn(const FightArea& anArea) const;
	std::optional<Tracked> NearestIn(const FightArea& anArea) const;
	float Distance(const Tracked& anEnemy) const;
	float SoonestBlow(const Tracked& anEnemy) const;
	std::optional<Tracked> Danger(const float& aWithin) const;
	bool IsStriking(const Tracked& anEnemy) const;
	static float StrikeDelay(const Tracked& anEnemy);
	bool IsInSight(const CommonUtilities::Vector3f& aSpot) const;
	void SteerOrStop(const CommonUtilities::Vector3f& aSpot);
	void Chase(const CommonUtilities::Vector3f& aSpot);
	void KeepAwayFrom(const Tracked& anEnemy, const FightArea& anArena);
	static CommonUtilities::Vector3f Flat(const CommonUtilities::Vector3f& aVector, const CommonUtilities::Vector3f& aWhenNone);
	bool IsLevelWay(const CommonUtilities::Vector3f& aFrom, const CommonUtilities::Vector3f& aTo) const;
	static bool IsWithin(const PathBlocker& aBlocker, const CommonUtilities::Vector3f& aSpot);
	int HealthOf(const int& aKind) const;
	void SwingAt(const Tracked& aTarget);
	void ShootAt(const Tracked& aTarget);
	bool IsAnyoneWithin(const float& aDistance) const;
	std::optional<Tracked> Find(const Ptr<GameObject>& anIdentity) const;

	AutomatedPlayer& myPlayer;
	const GameEyes& myEyes;
	Hands& myHands;
	WalkGridMap myMap;
	std::vector<Tracked> myTracked;
	std::vector<CommonUtilities::Vector3f> myChase;
	// The enemy whose blow the player runs from, told once.
	std::optional<Ptr<GameObject>> myFleeing;
	float myChasePlannedAt = 0.0f;
	std::set<int> myShotKinds;
	std::set<int> myStruckKinds;
	int mySpent = 0;
	int myRefilled = 0;
};
