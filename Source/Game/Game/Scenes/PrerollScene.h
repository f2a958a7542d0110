#pragma once

// Stand-in: no logos yet; the pre-roll goes straight on to the menu.

#include "Game/Engine/GO System/Scene.h"

class PrerollScene : public Scene
{
public:
	void Init() override;
	void Load() override;
};
