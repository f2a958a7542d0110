/*
 * Reactivates the player's object if there is a player, and destroys its own object either way.
 */
#include "Game/Game/Components/Level Flow/PlayerActivator.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"

void PlayerActivator::Start()
{
	if (Ptr<Player> player = Player::GetInstance(); !player.Expired())
	{
		player->GetGameObject()->SetActive(true);
	}
	GetGameObject()->Destroy();
}
