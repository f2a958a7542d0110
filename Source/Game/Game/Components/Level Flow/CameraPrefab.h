#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Camera": the game scene's 3D camera and the controller that follows the interest points.
class CameraPrefab : public GameObject
{
public:
	void Build() override;
};
