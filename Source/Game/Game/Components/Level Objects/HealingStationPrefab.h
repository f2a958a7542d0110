#pragma once

// Stand-in: the object "HealingStation" with the components a scene document fills; its effects, damage tint
// and children come later.

#include "Game/Engine/GO System/GameObject.h"

class HealingStationPrefab : public GameObject
{
public:
	void Build() override;
};
