#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Pause Menu": a panel over the darkened game with the title "Paused" and the buttons Continue,
// Controls, Options, Main Menu and Quit, bound to the first "Pause Manager". Built only by that
// manager's prefab, once the manager is named and holds its component.
class PauseMenuPrefab : public GameObject
{
public:
	void Build() override;
};
