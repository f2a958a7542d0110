/*
 * Builds the credits screen from its name, title and picture.
 */
#include "Game/Game/Components/User Interface/CreditsMenuPrefab.h"

void CreditsMenuPrefab::Build()
{
	BuildScreen("Credits Menu", "Credits", "Sprites/UI_credits.dds");
}
