#pragma once

#include "Game/Engine/GO System/Component.h"

// The player's dodge: a dash along the facing for the length of the dash clip, during which
// Player::TakeDamage ignores every hit. Attack pressed at any time during the roll chains into the
// roll attack once the clip reaches its seventh frame.
class PlayerRollState final : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnEnable() override;

private:
	float myRollSpeed = 1200.0f;
	bool myAttackQueued = false;
};
