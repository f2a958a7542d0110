#pragma once

#include "Game/Engine/GO System/GameObject.h"

// "Menu Manager": the menu scene's dark background over the whole window, its five screens with only
// the main menu shown, and the MenuManager wired to the main menu's buttons.
class MenuManagerPrefab : public GameObject
{
public:
	void Build() override;

private:
	void CreateBackground();
	void WireMainMenu(const Ptr<GameObject>& aMainMenu);
};
