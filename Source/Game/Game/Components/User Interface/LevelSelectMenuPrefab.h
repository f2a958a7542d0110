#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Level Select Menu": the tint, the title and a column of the four places, each button named after
// its label and loading that place when released.
class LevelSelectMenuPrefab : public GameObject
{
public:
	void Build() override;
};
