#pragma once

#include "Game/Engine/GO System/GameObject.h"

// The object "Keystone", glittering; the scene document gives its model.
class KeystonePrefab : public GameObject
{
public:
	void Build() override;
};
