/*
 * Supplies the shared clip state with the get-item clip; Leave then asks the player's state
 * machine to go back to Walk.
 */
#include "Game/Game/Components/Characters/Player States/PlayerPickupState.h"

#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

PlayerPickupState::PlayerPickupState()
	: PlayerClipState(PlayerClipId::GetItem)
{
}

void PlayerPickupState::Leave()
{
	Player::GetInstance()->GetStateMachine()->SetState(PlayerStateId::Walk, true);
}
