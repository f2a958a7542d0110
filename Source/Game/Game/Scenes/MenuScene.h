#pragma once

#include "Game/Engine/GO System/Scene.h"

class MenuScene : public Scene
{
public:
	void Init() override;
	void Load() override;
};
