/*
 * Assembles the sun: a fixed local pose first, then the component that passes that pose on at
 * every update.
 */
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"

#include "Game/Game/Components/Level Flow/DirectionalLightComponent.h"

void DirectionalLightPrefab::Build()
{
	SetName("DirLight");
	GetTransform()->SetLocalPosition(ourPosition);
	GetTransform()->SetLocalRotation(ourRotation);
	AddComponent<DirectionalLightComponent>();
}
