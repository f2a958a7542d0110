#pragma once

#include "Game/Game/Components/Enemies/Enemy States/EnemyState.h"

// One strike: the enemy turns to the player until the attack delay has passed, then strikes in front
// of itself, and idles when its attack clip has run once. The grounded enemy lunges while it bites.
class EnemyAttackingState final : public EnemyState
{
public:
	void OnEnable() override;
	void Update() override;

	// An area that hurts only the player, aDistance ahead of the enemy and 100 up.
	void SpawnAttackArea(const float& aDistance, const float& aRadius);

private:
	void Lunge(const float& aDelta);
	void PlayStrike();

	float myTimer = 0.0f;
	bool myHasStruck = false;
};
