#pragma once

#include "Game/Engine/GO System/Scene.h"

// The hub and every level: builds the level named by NextLevelName from its scene document and puts
// the player at the portal of ReturnPortalIndex.
class GameScene : public Scene
{
public:
	void Init() override;
	void Load() override;
	void OnUnload() override;
};
