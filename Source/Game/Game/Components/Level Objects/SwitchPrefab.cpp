/*
 * Names the object "Switch" and gives it a mesh renderer, a damage tint and its Switch component.
 */
#include "Game/Game/Components/Level Objects/SwitchPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Level Objects/Switch.h"

void SwitchPrefab::Build()
{
	SetName("Switch");
	AddComponent<MeshRenderer>();
	AddComponent<DamageTint>();
	AddComponent<Switch>();
}
