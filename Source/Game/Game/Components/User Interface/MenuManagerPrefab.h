#pragma once

// Stand-in: the main menu holds only its Play button, where the full menu's first button will be,
// over the menu's backdrop.

#include "Game/Engine/GO System/GameObject.h"

class MenuManagerPrefab : public GameObject
{
public:
	void Build() override;

private:
	void CreateBackground(const float& aWidth, const float& aHeight);
	void CreatePlayButton();
};
