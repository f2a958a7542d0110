#pragma once

// Stand-in: the object "PortalLevel" with its portal and renderer; its frame and hum come later.

#include "Game/Engine/GO System/GameObject.h"

class PortalLevelPrefab : public GameObject
{
public:
	void Build() override;
};
