/*
 * Assembles a plain gate; Gate needs the renderer here to hide and show itself.
 */
#include "Game/Game/Components/Level Objects/GatePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/Gate.h"

void GatePrefab::Build()
{
	SetName("Gate");
	AddComponent<MeshRenderer>();
	AddComponent<Gate>();
}
