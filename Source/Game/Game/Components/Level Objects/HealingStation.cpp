/*
 * Turns the first hit into one health pickup and swaps the liquid for a smaller model. A hit
 * passes two checks in order: the frame stamp, then the full flag, which is not set back once
 * cleared.
 */
#include "Game/Game/Components/Level Objects/HealingStation.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Objects/HealthPickupPrefab.h"

using CommonUtilities::Vector3f;

// The station's own renderer only carries whatever model a document gave it: switched off, it
// draws nothing, whichever model it holds.
void HealingStation::Start()
{
	GetGameObject()->GetComponent<MeshRenderer>()->SetEnabled(false);
}

void HealingStation::OnHit()
{
	if (WasHitThisFrame())
	{
		return;
	}
	// Stamped before the full check, so a hit on an empty station also makes WasHitThisFrame true.
	myLastHitFrame = Vesk::Time::GetFrameCount();
	if (!myFull)
	{
		return;
	}
	const Vector3f position = GetTransform()->GetWorldPosition();
	AudioSource::PlayOneShot("Sound/Drain_liquid.wav", position, 1.0f, 1.0f);
	// Relies on the child of this name that HealingStationPrefab adds.
	GetTransform()->FindChild("Liquid")->GetGameObject()->GetComponent<MeshRenderer>()->SetModel(
		"Models/Props/Healing Station/sm_Healing_Station_Liquid_Small.fbx", true, "",
		L"Models/Props/Healing Station/T_Healing_Station.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	// Appears 50 units above the station's origin and flies to the player by itself.
	GameObjectManager::Instantiate<HealthPickupPrefab>(position + Vector3f(0.0f, 50.0f, 0.0f), {});
	myFull = false;
}

bool HealingStation::WasHitThisFrame() const
{
	return myLastHitFrame == Vesk::Time::GetFrameCount();
}
