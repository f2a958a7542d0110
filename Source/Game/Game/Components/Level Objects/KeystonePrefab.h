#pragma once

// Stand-in: the object "Keystone" with the components a scene document fills; its effects, damage tint and
// children come later.

#include "Game/Engine/GO System/GameObject.h"

class KeystonePrefab : public GameObject
{
public:
	void Build() override;
};
