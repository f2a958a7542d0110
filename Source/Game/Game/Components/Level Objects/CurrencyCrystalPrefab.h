#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "Currency Crystal"; the scene document gives its whole model and its two colliders.
class CurrencyCrystalPrefab : public GameObject
{
public:
	void Build() override;
};
