#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "Health Upgrade"; the scene document gives its model.
class HealthUpgradePrefab : public GameObject
{
public:
	void Build() override;
};
