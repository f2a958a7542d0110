#pragma once

#include "Game/Engine/GO System/Scene.h"

// The logos at start-up, over the music, with the cursor hidden until the menu.
class PrerollScene : public Scene
{
public:
	void Init() override;
	void Load() override;
	void OnUnload() override;
};
