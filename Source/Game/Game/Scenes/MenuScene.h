#pragma once

// Stand-in: no menu yet; the menu makes the player and goes on to the game by itself.

#include "Game/Engine/GO System/Scene.h"

class MenuScene : public Scene
{
public:
	void Init() override;
	void Load() override;
};
