#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "DirLight": the game scene's sun, high above the level to one side and tilted down onto it.
class DirectionalLightPrefab : public GameObject
{
public:
	void Build() override;
};
