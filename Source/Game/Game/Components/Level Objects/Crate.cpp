/*
 * Turns hits into damage. OnHit drops blows that repeat within a frame or reach a crate already on
 * its way out, then tints the crate, counts down and either shows the damaged texture or calls
 * Break.
 */
#include "Game/Game/Components/Level Objects/Crate.h"

#include "CommonUtilities/Math/Random.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/ParticleSystem.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Level Objects/CurrencyPickupPrefab.h"
#include "Game/Game/Components/Level Objects/HealthPickupPrefab.h"

using CommonUtilities::Vector3f;

void Crate::OnHit()
{
	// Without the first test, a blow after the breaking one would run Break again and could leave
	// a second pickup.
	if (GetGameObject()->IsMarkedForDestroy() || WasHitThisFrame())
	{
		return;
	}
	myLastHitFrame = Vesk::Time::GetFrameCount();
	GetGameObject()->GetComponent<DamageTint>()->Trigger();
	// The first blow takes 2 to 1 and cracks the crate; the second takes 1 to 0 and breaks it.
	--myHitsLeft;
	if (myHitsLeft >= 1)
	{
		GetGameObject()->GetComponent<MeshRenderer>()->SetTextures("Textures/T_CrateDamaged.dds", "Textures/T_Default_N.dds",
			"Textures/T_Default_M.dds");
		return;
	}
	Break();
}

bool Crate::WasHitThisFrame() const
{
	return myLastHitFrame == Vesk::Time::GetFrameCount();
}

// Half of the broken crates leave a health pickup, one in ten a coin.
void Crate::Break()
{
	const Vector3f position = GetTransform()->GetWorldPosition();
	AudioSource::PlayOneShot("Sound/Wood-Break.wav", position, 0.5f, 1.0f);
	Ptr<ParticleSystem> smoke = GameObjectManager::CreateGameObject("Destroy Smoke", position, {})->AddComponent<ParticleSystem>();
	smoke->Load("Destroy Smoke");
	smoke->SetBox({ -75.0f, 0.0f, -75.0f }, { 75.0f, 150.0f, 75.0f });
	GetGameObject()->Destroy();

	// Ten equal outcomes: 0 to 4 give health, 5 gives a coin and 6 to 9 give nothing.
	const int roll = CommonUtilities::RandomInRange(0, 9);
	const Vector3f dropAt = position + Vector3f(0.0f, 75.0f, 0.0f);
	if (roll < 5)
	{
		GameObjectManager::Instantiate<HealthPickupPrefab>(dropAt, {});
	}
	else if (roll == 5)
	{
		GameObjectManager::Instantiate<CurrencyPickupPrefab>(dropAt, {});
	}
}
