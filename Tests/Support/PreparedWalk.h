#pragma once

#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

// What the level select does to the player before it asks for the game scene: the player walks at
// once, so its first activation in a level does not play the opening sequence. A request before the
// machine has started would be overwritten by its start; false until it has started, or without a
// player. Logic thread, or while it waits.
inline bool PrepareWalk()
{
	Ptr<Player> player = Player::GetInstance();
	if (player.Expired() || !player->GetStateMachine()->HasStarted())
	{
		return false;
	}
	player->GetStateMachine()->SetState(PlayerStateId::Walk, true);
	return player->GetStateMachine()->GetState() == PlayerStateId::Walk;
}
