/*
 * Moves a crystal through stage 0 (whole), 1 (cracked) and 2 (broken). An accepted hit adds a
 * stage, drops pickups, plays a sound and lets EnterStage swap the model and switch off a
 * collider. SetStage only records a stage and disables the component when broken; it leaves the
 * model and colliders as they are.
 */
#include "Game/Game/Components/Level Objects/CurrencyCrystal.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Level Objects/CurrencyPickupPrefab.h"

#include <algorithm>
#include <vector>

using CommonUtilities::Vector3f;

namespace
{
	constexpr int ourBroken = 2;
	constexpr int ourPickupsPerHit = 5;
}

void CurrencyCrystal::OnHit()
{
	// The stage test ends the payout: a whole crystal accepts two blows and so yields 10 pickups
	// in total.
	if (myStage == ourBroken || WasHitThisFrame())
	{
		return;
	}
	GetGameObject()->GetComponent<DamageTint>()->Trigger();
	myLastHitFrame = Vesk::Time::GetFrameCount();
	++myStage;
	const Vector3f position = GetTransform()->GetWorldPosition();
	for (int pickup = 0; pickup < ourPickupsPerHit; ++pickup)
	{
		GameObjectManager::Instantiate<CurrencyPickupPrefab>(position + Vector3f(0.0f, 50.0f, 0.0f), {});
	}
	AudioSource::PlayOneShot("Sound/Crystal-break.wav", position, 1.0f, 1.0f);
	EnterStage();
}

bool CurrencyCrystal::WasHitThisFrame() const
{
	return myLastHitFrame == Vesk::Time::GetFrameCount();
}

void CurrencyCrystal::SetStage(const int& aStage)
{
	// A stage of 5 is stored as 2, and -1 as 0.
	myStage = std::clamp(aStage, 0, ourBroken);
	if (myStage == ourBroken)
	{
		SetEnabled(false);
	}
}

int CurrencyCrystal::GetStage() const
{
	return myStage;
}

// The cracked crystal loses its second collider, the broken one its first. A crystal built with
// fewer colliders simply has fewer to lose.
void CurrencyCrystal::EnterStage()
{
	GetGameObject()->GetComponent<MeshRenderer>()->SetModel(
		myStage == ourBroken ? "Models/Props/crystal/sm_Crystal_03.fbx" : "Models/Props/crystal/sm_Crystal_02.fbx", true,
		"Textured_No_Lighting", L"Textures/T_Crystal_01.dds", L"Textures/T_Default_N.dds", L"Textures/T_Default_M.dds");
	std::vector<Ptr<Collider>> colliders = GetGameObject()->GetComponents<Collider>();
	// Index 1 goes when cracked and index 0 when broken. With a single collider, cracking switches
	// nothing off and breaking switches off that one.
	const std::size_t goes = myStage == ourBroken ? 0 : 1;
	if (goes < colliders.size())
	{
		colliders[goes]->SetEnabled(false);
	}
	if (myStage == ourBroken)
	{
		SetEnabled(false);
	}
}
