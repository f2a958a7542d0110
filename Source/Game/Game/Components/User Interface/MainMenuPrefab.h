#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Main Menu": the tint, the title and the column of Play, Level Select, Controls, Options, Credits
// and Quit, named after their labels. The menu manager's prefab wires the buttons.
class MainMenuPrefab : public GameObject
{
public:
	void Build() override;
};
