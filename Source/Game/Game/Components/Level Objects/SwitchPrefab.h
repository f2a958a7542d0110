#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Switch": its model, dark texture and collider come from the scene document; it flashes when hit.
class SwitchPrefab : public GameObject
{
public:
	void Build() override;
};
