#pragma once

#include "Game/Game/Components/Enemies/EnemyPrefab.h"

// The small winged enemy, "Enemy Flying": its model hovers 75 above its origin, and a tall trigger
// box lets blows reach it there.
class EnemyFlyingPrefab : public EnemyPrefab
{
public:
	void Build() override;
};
