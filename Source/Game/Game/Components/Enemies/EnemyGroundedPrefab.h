#pragma once

#include "Game/Game/Components/Enemies/EnemyPrefab.h"

// The squat grounded enemy, "Enemy Grounded", with its model at its origin.
class EnemyGroundedPrefab : public EnemyPrefab
{
public:
	void Build() override;
};
