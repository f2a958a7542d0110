#pragma once

// Stand-in: the object "Enemy Flying" with only the component a scene document gives its level; its model,
// states and colliders come later.

#include "Game/Engine/GO System/GameObject.h"

class EnemyFlyingPrefab : public GameObject
{
public:
	void Build() override;
};
