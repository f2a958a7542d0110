#include "Game/Game/Components/Level Objects/CurrencyGatePrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Level Objects/CurrencyGate.h"
#include "Game/Game/Components/Level Objects/Gate.h"

// Its Gate only records where it stands: nothing opens it but the payment.
void CurrencyGatePrefab::Build()
{
	SetName("Currency Gate");
	AddComponent<MeshRenderer>();
	AddComponent<Gate>();
	AddComponent<DamageTint>();
	AddComponent<CurrencyGate>();
}
