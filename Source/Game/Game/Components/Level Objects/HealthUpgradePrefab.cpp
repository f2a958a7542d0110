/*
 * Assembles the upgrade; HealthUpgrade keeps hold of the renderer added here to shrink the model
 * later.
 */
#include "Game/Game/Components/Level Objects/HealthUpgradePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/HealthUpgrade.h"

void HealthUpgradePrefab::Build()
{
	SetName("Health Upgrade");
	AddComponent<MeshRenderer>();
	AddComponent<HealthUpgrade>();
}
