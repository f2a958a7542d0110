#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Spawner": its pad comes from the scene document.
class SpawnerPrefab : public GameObject
{
public:
	void Build() override;
};
