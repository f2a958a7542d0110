#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "Health Pickup": a drop of health that flies to the player.
class HealthPickupPrefab : public GameObject
{
public:
	void Build() override;
};
