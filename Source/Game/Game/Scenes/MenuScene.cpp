#include "Game/Game/Scenes/MenuScene.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/MenuBackdrop.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/User Interface/MenuManagerPrefab.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"
#include "Game/Game/Scenes/SceneMusic.h"

using CommonUtilities::Color;

namespace
{
	constexpr float ourMenuFadeIn = 1.0f;

	// The player lives for the whole run, hidden while in the menu.
	void CreateOrHidePlayer()
	{
		Ptr<Player> player = Player::GetInstance();
		if (player.Expired())
		{
			GameObjectManager::Instantiate<PlayerPrefab>({}, {});
			return;
		}
		player->GetGameObject()->SetActive(false);
	}
}

void MenuScene::Init()
{
	myName = "Menu";
}

// Time scales are cleared: leaving the game from its pause menu leaves its pause in place.
void MenuScene::Load()
{
	Vesk::Time::SetGlobalTimeScale(1.0f);
	Vesk::Time::ClearTimeScales();
	PlaySceneMusic();
	CreateOrHidePlayer();
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	GameObjectManager::Instantiate<MenuManagerPrefab>({}, {});
	Ptr<ScreenFade> fade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {})->GetComponent<ScreenFade>();
	fade->Fade(MenuBackdrop, Color(MenuBackdrop.r, MenuBackdrop.g, MenuBackdrop.b, 0.0f), ourMenuFadeIn);
}
