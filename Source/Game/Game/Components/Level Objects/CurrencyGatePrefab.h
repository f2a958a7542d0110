#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Currency Gate": its model and colliders come from the scene document; it flashes when hit.
class CurrencyGatePrefab : public GameObject
{
public:
	void Build() override;
};
