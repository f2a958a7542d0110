#pragma once

// Stand-in: the aim by mouse and stick comes with the player's ranged kit. Until then the reticle
// stays hidden a little ahead of the player along its facing, so that a swing, which turns the
// player to the reticle, keeps the way the player faces.

#include "Game/Engine/GO System/Component.h"

class PlayerReticleBehavior final : public Component
{
public:
	void Start() override;
	void Update() override;
};
