#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "Crate"; the scene document gives its model and collider.
class CratePrefab : public GameObject
{
public:
	void Build() override;
};
