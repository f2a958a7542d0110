#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"

void PortalLevelPrefab::Build()
{
	SetName("PortalLevel");
	AddComponent<LevelPortal>();
	AddComponent<MeshRenderer>();
}
