#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/Enemies/EnemyStat.h"

#include <initializer_list>
#include <string>

class Enemy;

// One of an enemy's states: a component on the enemy's object that only the enemy's machine enables.
// It holds the enemy and the reading of the enemy's clip and of where the player stands.
class EnemyState : public Component
{
public:
	// Takes the enemy and disables the state until the machine enters it.
	void Start() override;

protected:
	// Where the player stands from the enemy, and which way; no way when they stand at one point.
	struct ToPlayer
	{
		float distance;
		CommonUtilities::Vector3f direction;
	};

	Ptr<Enemy>& GetEnemy();
	float GetStat(const EnemyStat::Id& aStat);
	ToPlayer FindPlayer();
	bool IsFlying();
	// Hit in the last three seconds. The last hit time starts at 0, so in the game's first seconds
	// an enemy that was never hit counts as hit.
	bool WasHitLately();
	void RequestState(const int& aState);

	// From the clip's start.
	void PlayClip(const int& aClipId, const bool& aLoop);
	// True in the first update that shows one of someFrames, or has passed it: a frame lasts several
	// updates at a high frame rate and none at a low one, and a sound meant for it plays once.
	bool ReachesFrame(std::initializer_list<int> someFrames);
	// Seconds; 0 when the clip could not be loaded.
	float GetClipLength();
	void PlaySound(const std::string& aPath, const float& aVolume);

private:
	Ptr<Enemy> myEnemy;
	int myLastFrame = -1;
};
