/*
 * Builds the controls screen from its name, title and picture.
 */
#include "Game/Game/Components/User Interface/ControlsMenuPrefab.h"

void ControlsMenuPrefab::Build()
{
	BuildScreen("Controls Menu", "Controls", "Sprites/UI_controls.dds");
}
