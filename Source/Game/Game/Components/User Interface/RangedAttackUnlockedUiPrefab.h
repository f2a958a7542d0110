#pragma once

// Stand-in: the popup that announces the ranged attack comes later; the hub's level already makes
// its object, once per run, which holds nothing yet.

#include "Game/Engine/GO System/GameObject.h"

class RangedAttackUnlockedUiPrefab : public GameObject
{
public:
	void Build() override;
};
