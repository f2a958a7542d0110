/*
 * Builds a complete coin, with model, textures and scale set in code, and adds the CurrencyPickup
 * that makes it fly and pay out.
 */
#include "Game/Game/Components/Level Objects/CurrencyPickupPrefab.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Game/Components/Level Objects/CurrencyPickup.h"

void CurrencyPickupPrefab::Build()
{
	SetName("Currency Pickup");
	Ptr<MeshRenderer> renderer = AddComponent<MeshRenderer>();
	renderer->SetModel("Models/Pickups/currency.fbx", true, "Textured", L"Sprites/UI_currency.dds", L"Textures/T_Default_N.dds",
		L"Textures/T_Default_M.dds");
	renderer->SetScale({ 0.015f, 0.015f, 0.015f });
	AddComponent<CurrencyPickup>();
}
