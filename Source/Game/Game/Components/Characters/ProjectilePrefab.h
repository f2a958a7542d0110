#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Projectile": the fireball's behaviour, its two trail effects and a moving trigger sphere of radius
// 12 on the Projectiles layer. The shooter aims it through ProjectileBehavior::Init.
class ProjectilePrefab : public GameObject
{
public:
	void Build() override;
};
