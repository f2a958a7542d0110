#pragma once

#include "Game/Engine/GO System/Scene.h"

// The main menu, faded in from the backdrop that the pre-roll ends on. The player is made here once
// per run and waits, hidden, for the game scene.
class MenuScene : public Scene
{
public:
	void Init() override;
	void Load() override;
};
