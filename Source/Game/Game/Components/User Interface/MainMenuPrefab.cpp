/*
 * Sets up the screen by passing itself as the parent to the shared menu helpers; the order of the
 * labels decides both the buttons' places and their links.
 */
#include "Game/Game/Components/User Interface/MainMenuPrefab.h"

#include "Game/Game/Components/User Interface/MenuButtonColumn.h"
#include "Game/Game/Components/User Interface/MenuTint.h"
#include "Game/Game/Components/User Interface/MenuTitle.h"

void MainMenuPrefab::Build()
{
	SetName("Main Menu");
	CreateMenuTint(*this, 0.0f);
	CreateMenuTitle(*this);
	MenuButtonColumn column = MenuButtonColumn::Scaled(*this);
	for (const char* label : { "Play", "Level Select", "Controls", "Options", "Credits", "Quit" })
	{
		column.Add(label);
	}
}
