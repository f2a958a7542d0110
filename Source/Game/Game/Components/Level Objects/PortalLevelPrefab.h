#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "PortalLevel": a LevelPortal and the frame's renderer, which the scene document fills in; child 0
// is the glowing effect shown while the portal is open. The portal hums quietly in a loop.
class PortalLevelPrefab : public GameObject
{
public:
	void Build() override;
};
