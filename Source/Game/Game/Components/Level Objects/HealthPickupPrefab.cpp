/*
 * Builds the complete drop that HealingStation spawns when it is drained: model, textures and
 * scale are set in code, and HealthPickup adds the flight and the healing.
 */
#include "Game/Game/Components/Level Objects/HealthPickupPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/HealthPickup.h"

void HealthPickupPrefab::Build()
{
	SetName("Health Pickup");
	Ptr<MeshRenderer> renderer = AddComponent<MeshRenderer>();
	renderer->SetModel("Models/Props/Upgrade Station/sm_intro_drop.fbx", true, "Textured",
		L"Models/Props/Upgrade Station/T_Intro_drop.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	renderer->SetScale({ 80.0f, 80.0f, 80.0f });
	AddComponent<HealthPickup>();
}
