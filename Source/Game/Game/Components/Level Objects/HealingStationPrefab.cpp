#include "Game/Game/Components/Level Objects/HealingStationPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/HealingStation.h"

void HealingStationPrefab::Build()
{
	SetName("HealingStation");
	AddComponent<HealingStation>();
	AddComponent<MeshRenderer>();
}
