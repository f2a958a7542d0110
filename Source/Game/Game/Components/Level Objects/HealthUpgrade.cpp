/*
 * Watches the player's distance until it falls below 30 units, grants the upgrade, and spends the
 * following frames shrinking. The myTaken flag switches Update from watching to shrinking. The
 * DelayedDestroy added on pickup is both the clock for the shrink and what removes the object.
 */
#include "Game/Game/Components/Level Objects/HealthUpgrade.h"

#include "CommonUtilities/Math/Lerp.h"
#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"

namespace
{
	constexpr float ourPickupReach = 30.0f;
	constexpr float ourShrinkTime = 3.0f;
	constexpr int ourHealing = 100;
}

void HealthUpgrade::Start()
{
	myRenderer = GetGameObject()->GetComponent<MeshRenderer>();
}

void HealthUpgrade::Update()
{
	if (myTaken)
	{
		Shrink();
		return;
	}
	const CommonUtilities::Vector3f toPlayer =
		Player::GetInstance()->GetTransform()->GetWorldPosition() - GetTransform()->GetWorldPosition();
	if (toPlayer.Length() < ourPickupReach)
	{
		Take();
	}
}

void HealthUpgrade::Take()
{
	Ptr<Player> player = Player::GetInstance();
	player->GetStateMachine()->SetState(PlayerStateId::Pickup, false);
	// Raised through the reference that Get returns, and before the heal, so that Heal already
	// finds the higher maximum.
	++player->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::MaxHealth);
	player->Heal(ourHealing);
	myTaken = true;
	// Recorded before Shrink first changes the scale, since every later step is a fraction of it.
	myPlacedScale = myRenderer->GetScale();
	myDelayedDestroy = GetGameObject()->AddComponent<DelayedDestroy>();
	myDelayedDestroy->SetTime(ourShrinkTime);
}

// Relative to the scale the level placed it at, so that a larger upgrade does not jump in size.
void HealthUpgrade::Shrink()
{
	// The time left runs from 3 down to 0: at 1.5 seconds the ratio is 0.5, SmoothStep gives 0.5,
	// and the model is half its placed size.
	myRenderer->SetScale(myPlacedScale * CommonUtilities::SmoothStep(myDelayedDestroy->GetTimeLeft() / ourShrinkTime));
}
