#pragma once

#include "Game/Engine/GO System/Component.h"

// The roll chained into one heavy hit: the player dashes on until the dash-attack clip's tenth
// frame, strikes once there with a wide area and double damage, then stands until the clip ends.
// Unlike the roll it gives no protection from hits.
class PlayerRollAttackState final : public Component
{
public:
	void Start() override;
	void Update() override;
	void OnEnable() override;

private:
	bool myHitDone = false;
	float myDashSpeed = 1200.0f;
};
