/*
 * Puts together a crystal from the renderer and tint that CurrencyCrystal looks up when hit, and
 * CurrencyCrystal itself.
 */
#include "Game/Game/Components/Level Objects/CurrencyCrystalPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"

void CurrencyCrystalPrefab::Build()
{
	SetName("Currency Crystal");
	AddComponent<MeshRenderer>();
	AddComponent<DamageTint>();
	AddComponent<CurrencyCrystal>();
}
