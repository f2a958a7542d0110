#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "Currency Pickup": a small spinning coin that flies to the player.
class CurrencyPickupPrefab : public GameObject
{
public:
	void Build() override;
};
