#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"

#include "Game/Game/Components/Level Flow/DirectionalLightComponent.h"

void DirectionalLightPrefab::Build()
{
	SetName("DirLight");
	GetTransform()->SetLocalPosition({ 10000.0f, 10000.0f, 20000.0f });
	// The light shines along its forward: pitched down and turned back from its corner towards the
	// level, so that it lights the tops of floors and casts the shadows onto them.
	GetTransform()->SetLocalRotation({ 60.0f, 200.0f, 0.0f });
	AddComponent<DirectionalLightComponent>();
}
