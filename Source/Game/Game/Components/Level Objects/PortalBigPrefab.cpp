/*
 * Assembles the large portal around a BigPortal and hangs the effect model on it as a child
 * object.
 */
#include "Game/Game/Components/Level Objects/PortalBigPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/BigPortal.h"
#include "Game/Game/Components/Level Objects/PortalEffect.h"

void PortalBigPrefab::Build()
{
	SetName("PortalBig");
	AddComponent<MeshRenderer>();
	AddComponent<BigPortal>();
	AddPortalEffect(*this, "Models/Tile/sm_portal_big.fbx");
}
