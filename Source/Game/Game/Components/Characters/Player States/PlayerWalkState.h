#pragma once

#include "CommonUtilities/Math/Vector2.h"
#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"

class Animator;

// The player's free movement: the keys and the left stick run it relative to the camera, turning
// it smoothly toward each new direction, with the idle and run clips and footsteps on the run's
// steps. Rolls and attacks start only from here. Leaving and entering again keeps where it was:
// running, the footstep latch and the time run since the last roll.
class PlayerWalkState final : public Component
{
public:
	// Reads the movement speed, then waits disabled until the machine enters it.
	void Start() override;
	void Update() override;
	void OnEnable() override;

private:
	// The keys and the stick added per axis and clamped, turned to the camera's view and made unit
	// length; zero without input.
	static CommonUtilities::Vector2f ReadDirection();
	// Both return whether the update goes on to the attacks.
	bool UpdateIdle(Ptr<Animator>& anAnimator, const CommonUtilities::Vector2f& aDirection);
	bool UpdateRunning(Ptr<Animator>& anAnimator, const CommonUtilities::Vector2f& aDirection, const float& aFacing);
	// Each footstep frame sounds once however many updates fall on it, and only on the ground.
	void PlayFootsteps(Ptr<Animator>& anAnimator);
	void TurnAndMove(const CommonUtilities::Vector2f& aDirection, const float& aFacing);
	void StartTurn(const CommonUtilities::Vector2f& aDirection, const float& aFacing);
	void RequestRoll(const float& aFacing);
	static void RequestAttack();

	float myMovementSpeed = 0.0f;
	bool myRunning = false;
	bool myFootstepLatch = false;
	bool myTurning = false;
	float myTurnStartYaw = 0.0f;
	float myTurnDelta = 0.0f;
	float myTurnTimer = 0.0f;
	float myTurnDuration = 0.2f;
	CommonUtilities::Vector2f myLastDirection;
	float myRollCooldown = 0.7f;
	float myRollTimer = 0.0f;
};
