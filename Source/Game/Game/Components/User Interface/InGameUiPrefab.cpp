#include "Game/Game/Components/User Interface/InGameUiPrefab.h"

void InGameUiPrefab::Build()
{
	SetName("In-Game UI");
}
