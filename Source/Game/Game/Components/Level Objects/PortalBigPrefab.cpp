#include "Game/Game/Components/Level Objects/PortalBigPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/BigPortal.h"

void PortalBigPrefab::Build()
{
	SetName("PortalBig");
	AddComponent<MeshRenderer>();
	AddComponent<BigPortal>();
}
