/*
 * Assembles a spawner: the renderer draws its pad, and Spawner holds the enemies to make.
 */
#include "Game/Game/Components/Level Objects/SpawnerPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/Spawner.h"

void SpawnerPrefab::Build()
{
	SetName("Spawner");
	AddComponent<MeshRenderer>();
	AddComponent<Spawner>();
}
