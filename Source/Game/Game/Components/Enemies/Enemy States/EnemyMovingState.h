#pragma once

#include "Game/Game/Components/Enemies/Enemy States/EnemyState.h"

// Chases the player: turns towards it and runs while facing it, and strikes when close and facing
// it, but not in its first second of the chase. Having neither seen the player nor been hit for three
// seconds, it gives up and idles.
class EnemyMovingState final : public EnemyState
{
public:
	void OnEnable() override;
	void Update() override;

private:
	void Chase(const ToPlayer& aPlayer, const float& aDelta);
	void PlaySteps();

	float myLostTimer = 0.0f;
	float myAttackCountdown = 0.0f;
};
