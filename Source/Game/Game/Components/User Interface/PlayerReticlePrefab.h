#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Reticle": the flat 3D cursor on the ground, drawn over everything, that the player's attacks aim
// at and the camera leans toward.
class PlayerReticlePrefab : public GameObject
{
public:
	void Build() override;
};
