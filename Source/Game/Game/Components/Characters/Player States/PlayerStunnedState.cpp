/*
 * Plays two stone sounds at the player's position, then lets the shared clip state run the damage
 * clip; its Leave asks for Walk.
 */
#include "Game/Game/Components/Characters/Player States/PlayerStunnedState.h"

#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

PlayerStunnedState::PlayerStunnedState()
	: PlayerClipState(PlayerClipId::Damage)
{
}

void PlayerStunnedState::OnEnable()
{
	if (HasStarted())
	{
		const CommonUtilities::Vector3f position = GetTransform()->GetWorldPosition();
		AudioSource::PlayOneShot("Sound/Hit_stone-2.wav", position, 0.5f, 1.0f);
		AudioSource::PlayOneShot("Sound/Rock-Breaks-2.wav", position, 1.0f, 1.0f);
	}
	// Called outside the check, so the base class also gets the enable that comes before Start.
	PlayerClipState::OnEnable();
}

void PlayerStunnedState::Leave()
{
	Player::GetInstance()->GetStateMachine()->SetState(PlayerStateId::Walk, false);
}
