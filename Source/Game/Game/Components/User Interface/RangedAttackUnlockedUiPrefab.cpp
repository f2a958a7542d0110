#include "Game/Game/Components/User Interface/RangedAttackUnlockedUiPrefab.h"

void RangedAttackUnlockedUiPrefab::Build()
{
	SetName("Ranged Attack Unlocked UI");
}
