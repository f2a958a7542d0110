#pragma once

// Stand-in: the hub is a stone floor built in code, not yet a level read from its scene document.

#include "Game/Engine/GO System/Scene.h"

class GameScene : public Scene
{
public:
	void Init() override;
	void Load() override;
};
