#include "Game/Game/Components/Level Objects/CurrencyGatePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/Gate.h"

void CurrencyGatePrefab::Build()
{
	SetName("Currency Gate");
	AddComponent<MeshRenderer>();
	AddComponent<Gate>();
	AddComponent<CurrencyGate>();
}
