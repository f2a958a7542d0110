#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Pause Manager": the game scene's pause, with its three screens built hidden beneath it: the pause
// menu, the controls and the options.
class PauseManagerPrefab : public GameObject
{
public:
	void Build() override;
};
