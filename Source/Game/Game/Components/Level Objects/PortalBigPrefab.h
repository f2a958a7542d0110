#pragma once

// Stand-in: the object "PortalBig" with its renderer and portal; its frame comes later.

#include "Game/Engine/GO System/GameObject.h"

class PortalBigPrefab : public GameObject
{
public:
	void Build() override;
};
