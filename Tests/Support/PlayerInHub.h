#pragma once

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Flow/Level.h"

// Whether the game has come through its first scenes to the hub, with the player shown and walking:
// where the runs that play the player begin. Logic thread, or while it waits.
inline bool IsPlayerWalkingInHub()
{
	Ptr<Player> player = Player::GetInstance();
	// The level exists only while a game scene is loaded.
	return !player.Expired() && SceneManager::GetCurrentScene()->GetName() == "Game" && Level::GetName() == "Hub" &&
		player->GetGameObject()->IsActiveInHierarchy() && player->GetStateMachine()->GetState() == PlayerStateId::Walk;
}
