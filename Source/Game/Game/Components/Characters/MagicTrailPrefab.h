#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Magic Trail": the flight, the particles of its trail and of its head, and a strong pull on the
// camera. Give its MagicTrail a target before the next update.
class MagicTrailPrefab : public GameObject
{
public:
	void Build() override;
};
