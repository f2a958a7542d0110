#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Gate": its model and colliders come from the scene document.
class GatePrefab : public GameObject
{
public:
	void Build() override;
};
