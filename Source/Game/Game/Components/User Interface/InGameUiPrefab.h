#pragma once

// Stand-in: the heads-up display (hearts, energy, currency) comes later; the game scene already
// makes its object, which holds nothing yet.

#include "Game/Engine/GO System/GameObject.h"

class InGameUiPrefab : public GameObject
{
public:
	void Build() override;
};
