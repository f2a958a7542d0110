#include "Game/Game/Components/Characters/Player States/PlayerDeathState.h"

#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Animator.h"
#include "Game/Game/Components/Characters/CharacterPhysics.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

PlayerDeathState::PlayerDeathState()
	: PlayerClipState(PlayerClipId::Death)
{
}

// The refill comes after the switch to Walk, because a dead player cannot be healed.
void PlayerDeathState::Leave()
{
	SceneManager::ReloadScene();
	Ptr<Player> player = Player::GetInstance();
	player->GetStateMachine()->SetState(PlayerStateId::Walk, true);
	player->Heal(100);
	player->AddAmmo(100);
	player->GetCharacterPhysics()->SetEnabled(true);
}
