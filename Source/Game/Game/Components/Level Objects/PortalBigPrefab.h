#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "PortalBig": the frame's renderer, which the scene document fills in, and a BigPortal; child 0 is
// the large effect shown while the portal is open.
class PortalBigPrefab : public GameObject
{
public:
	void Build() override;
};
