#pragma once

#include "Game/Engine/GO System/Component.h"

// Makes its object the scene's sun: every update its local pose becomes the pose the shadow pass
// renders from (through SceneLight, which hands it to the render loop).
class DirectionalLightComponent : public Component
{
public:
	void Update() override;
};
