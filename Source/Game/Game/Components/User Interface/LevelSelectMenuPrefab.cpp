/*
 * Puts the menu together from the shared menu helpers and ties each button to its place through
 * one label, which is both the button's text and the scene name LoadLevel checks.
 */
#include "Game/Game/Components/User Interface/LevelSelectMenuPrefab.h"

#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/LevelSelectMenu.h"
#include "Game/Game/Components/User Interface/MenuButtonColumn.h"
#include "Game/Game/Components/User Interface/MenuTint.h"
#include "Game/Game/Components/User Interface/MenuTitleImage.h"

#include <string>

void LevelSelectMenuPrefab::Build()
{
	SetName("Level Select Menu");
	CreateMenuTint(*this, 0.0f);
	CreateMenuTitleImage(*this);
	MenuButtonColumn column = MenuButtonColumn::Scaled(*this);
	for (const std::string label : { "Hub", "Level 1", "Level 2", "Level 3" })
	{
		// Captured by copy, since the loop's label is gone when the button is released.
		column.Add(label)->GetOnReleaseEvent().Add([label] { LevelSelectMenu::LoadLevel(label); });
	}
}
