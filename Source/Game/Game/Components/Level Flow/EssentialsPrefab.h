#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Essentials": the game scene's managers of the run, the dialogues, the frame freeze, the cheat
// keys and the choice of input device.
class EssentialsPrefab : public GameObject
{
public:
	void Build() override;
};
