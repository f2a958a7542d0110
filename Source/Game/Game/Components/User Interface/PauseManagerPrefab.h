#pragma once

// Stand-in: the pause menu comes later; the game scene already makes its object, which holds
// nothing yet.

#include "Game/Engine/GO System/GameObject.h"

class PauseManagerPrefab : public GameObject
{
public:
	void Build() override;
};
