#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"

void PauseManagerPrefab::Build()
{
	SetName("Pause Manager");
}
