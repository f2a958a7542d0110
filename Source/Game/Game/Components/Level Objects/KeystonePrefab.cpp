/*
 * Assembles the keystone from a renderer, the pickup logic and a particle effect loaded by name.
 */
#include "Game/Game/Components/Level Objects/KeystonePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Game/Components/Level Objects/Keystone.h"

void KeystonePrefab::Build()
{
	SetName("Keystone");
	AddComponent<MeshRenderer>();
	AddComponent<Keystone>();
	AddComponent<ParticleSystem>()->Load("Keystone");
}
