#pragma once

// Stand-in: the object "Currency Crystal" with the components a scene document fills; its effects, damage
// tint and children come later.

#include "Game/Engine/GO System/GameObject.h"

class CurrencyCrystalPrefab : public GameObject
{
public:
	void Build() override;
};
