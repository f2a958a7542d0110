#include "Game/Game/Scenes/MenuScene.h"

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/NextSceneLoader.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"

void MenuScene::Init()
{
	myName = "Menu";
}

void MenuScene::Load()
{
	// The player lives for the whole run, hidden while in the menu.
	Ptr<Player> player = Player::GetInstance();
	if (player.Expired())
	{
		GameObjectManager::Instantiate<PlayerPrefab>({}, {});
	}
	else
	{
		player->GetGameObject()->SetActive(false);
	}
	// Not at once: a player made here needs one frame to start, or its machine would hide it
	// again after the game scene has shown it.
	GameObjectManager::CreateGameObject("Menu", {}, {})->AddComponent<NextSceneLoader>()->SetScene("Game");
}
