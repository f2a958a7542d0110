/*
 * Drives the dash attack from the clip's frame counter: below the hit frame the player is moved
 * forward, the first update at or past it strikes through Player::MeleeHitTest, and the end of the
 * clip hands over to Walk. OnEnable clears the hit flag and starts the clip, which gives each
 * entry exactly one strike to spend.
 */
#include "Game/Game/Components/Characters/Player States/PlayerRollAttackState.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

namespace
{
	constexpr int ourHitFrame = 10;
	constexpr float ourClipStart = 0.2f;
	constexpr float ourHitDistance = 200.0f;
	constexpr float ourHitRadius = 200.0f;
	constexpr int ourHitMultiplier = 2;
}

void PlayerRollAttackState::Start()
{
	SetEnabled(false);
}

void PlayerRollAttackState::OnEnable()
{
	if (!HasStarted())
	{
		return;
	}
	myHitDone = false;
	Player::GetInstance()->GetAnimator()->PlayPlayerClip(PlayerClipId::DashAttack, ourClipStart, false, false);
}

// A long update may step over the hit frame; the hit then lands on the first update past it.
void PlayerRollAttackState::Update()
{
	if (!Player::HasInputFocus())
	{
		return;
	}
	Ptr<Player> player = Player::GetInstance();
	const int frame = player->GetAnimator()->GetCurrentFrame();
	Ptr<Transform>& transform = GetTransform();
	if (frame < ourHitFrame)
	{
		transform->TranslateWorld(transform->GetForward() * (myDashSpeed * Vesk::Time::GetDeltaTime()));
	}
	else if (!myHitDone)
	{
		myHitDone = true;
		AudioSource::PlayOneShot("Sound/Heavy.wav", transform->GetWorldPosition(), 1.0f, 1.0f);
		player->MeleeHitTest(ourHitDistance, ourHitRadius, ourHitMultiplier);
	}
	// Tested after the strike, so an update that jumps past both the hit frame and the clip's end
	// still hits before leaving.
	if (player->GetAnimator()->IsFinished())
	{
		player->GetStateMachine()->SetState(PlayerStateId::Walk, false);
	}
}
