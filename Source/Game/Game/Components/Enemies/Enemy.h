#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class Animator;
class EnemyStateMachine;
class EnemyStats;

// What both enemy kinds share: taking hits, looking for the player, turning, the skin and health of
// their level, the wear their shader shows and the smoke they leave when they die. Their behaviour
// is their states'.
class Enemy final : public Component
{
public:
	// Clears the wear and the spawner mark; the time of the last hit stays.
	void Init(const int& aKind, Ptr<EnemyStats> aStats, Ptr<Animator> anAnimator, Ptr<EnemyStateMachine> aStateMachine);

	Ptr<EnemyStats> GetStats();
	Ptr<Animator> GetAnimator();
	Ptr<EnemyStateMachine> GetStateMachine();
	int GetKind() const;
	// The game's total time at the last hit taken, 0 before any.
	float GetLastHitTime() const;
	void SetFromSpawner(bool aFromSpawner);
	bool IsFromSpawner() const;
	// A hit was taken earlier in this logic frame: the next one this frame is refused.
	bool WasHitThisFrame() const;
	// Within the aggro range, with no solid wall between the enemy and the player.
	bool CanSeePlayer();
	// Yaws towards aDirection at the rotation speed, slowing down as the enemy comes to face it.
	void RotateTowardsPlayer(const CommonUtilities::Vector3f& aDirection);
	// Each level adds 100 to the health; levels 0 to 2 also choose the skin. Called once, after the
	// prefab is built.
	void SetLevel(const int& aLevel);
	// One hit a frame, none once dead. During the player's charged blow a hit that does not kill
	// stuns; a killing blow enters Dead before returning.
	void TakeDamage(const int& aDamage);
	// The damage taken over the maximum health, summed over the hits; it grows past 1.
	float GetDamageFraction() const;

	void Update() override;
	void OnDestroy() override;
	void DebugDraw() override;

private:
	int myKind = 0;
	Ptr<EnemyStats> myStats;
	Ptr<Animator> myAnimator;
	Ptr<EnemyStateMachine> myStateMachine;
	float myLastHitTime = 0.0f;
	float myDamageFraction = 0.0f;
	bool myFromSpawner = false;
};
