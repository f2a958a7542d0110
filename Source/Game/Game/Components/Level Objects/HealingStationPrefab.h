#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "HealingStation": a glass tank with its liquid, child "Liquid", drawn by its children only.
class HealingStationPrefab : public GameObject
{
public:
	void Build() override;
};
