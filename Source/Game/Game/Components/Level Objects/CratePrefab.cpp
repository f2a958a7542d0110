/*
 * Puts together a crate from the renderer and tint that Crate looks up when hit, and Crate itself.
 */
#include "Game/Game/Components/Level Objects/CratePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Level Objects/Crate.h"

void CratePrefab::Build()
{
	SetName("Crate");
	AddComponent<MeshRenderer>();
	AddComponent<DamageTint>();
	AddComponent<Crate>();
}
