#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"

#include "Game/Game/Components/Level Flow/DirectionalLightComponent.h"

void DirectionalLightPrefab::Build()
{
	SetName("DirLight");
	GetTransform()->SetLocalPosition({ 10000.0f, 10000.0f, 20000.0f });
	GetTransform()->SetLocalRotation({ -60.0f, 20.0f, 0.0f });
	AddComponent<DirectionalLightComponent>();
}
