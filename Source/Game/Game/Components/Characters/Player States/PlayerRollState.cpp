/*
 * Moves the player along its facing on every focused update while the dash clip runs, and leaves
 * in one of two ways: to RollAttack when a remembered Attack press meets a late enough frame, or
 * to Walk when the clip finishes. The press is remembered in a flag that OnEnable clears, so one
 * left from an earlier roll does not carry over.
 */
#include "Game/Game/Components/Characters/Player States/PlayerRollState.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

using CommonUtilities::ActionManager;

namespace
{
	constexpr int ourRollAttackFrame = 7;
}

void PlayerRollState::Start()
{
	SetEnabled(false);
}

void PlayerRollState::OnEnable()
{
	if (!HasStarted())
	{
		return;
	}
	myAttackQueued = false;
	const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
	AudioSource::PlayOneShot("Sound/Stone_dragging.wav", position, 1.0f, 1.0f);
	AudioSource::PlayOneShot("Sound/Jet-2.wav", position, 0.33f, 1.0f);
	Player::GetInstance()->GetAnimator()->PlayPlayerClip(PlayerClipId::Dash, 0.0f, false, false);
}

// The end of the clip wins over a chained attack asked for on the same update.
void PlayerRollState::Update()
{
	if (!Player::HasInputFocus())
	{
		return;
	}
	Ptr<Player> player = Player::GetInstance();
	Ptr<Animator> animator = player->GetAnimator();
	if (ActionManager::IsPressed(CommonUtilities::Action::Attack))
	{
		// Remembered rather than acted on here: a press at frame 3 waits for frame 7, while one at
		// frame 8 needs no wait.
		myAttackQueued = true;
	}
	Ptr<Transform>& transform = GetTransform();
	transform->TranslateWorld(transform->GetForward() * (myRollSpeed * Vesk::Time::GetDeltaTime()));
	if (animator->IsFinished())
	{
		player->GetStateMachine()->SetState(PlayerStateId::Walk, false);
	}
	else if (myAttackQueued && animator->GetCurrentFrame() >= ourRollAttackFrame)
	{
		player->GetStateMachine()->SetState(PlayerStateId::RollAttack, false);
	}
}
