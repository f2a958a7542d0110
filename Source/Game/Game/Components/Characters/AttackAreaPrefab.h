#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "AttackArea": a static trigger sphere of radius 100 on the Default layer and the AttackArea that
// delivers its hit. The creator moves it, sizes the sphere and tells it who attacks.
class AttackAreaPrefab : public GameObject
{
public:
	void Build() override;
};
