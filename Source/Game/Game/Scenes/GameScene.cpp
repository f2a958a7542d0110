#include "Game/Game/Scenes/GameScene.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/CameraPrefab.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Flow/EssentialsPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/LevelLight.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/Level Flow/PlayerActivator.h"
#include "Game/Game/Components/Level Flow/PlayerPrefab.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/User Interface/InGameUiPrefab.h"
#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"
#include "Game/Game/Components/User Interface/PlayerReticlePrefab.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"
#include "Game/Game/Scene Loader/Grid.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"
#include "Game/Game/Scenes/SceneMusic.h"

#include <iostream>

namespace
{
	constexpr float ourFadeInDuration = 1.0f;

	// Whoever asked for the level checked its document first; one that fails even so (changed on disk
	// since) is not built, and the run goes back to the menu rather than stopping.
	void BuildLevel(const std::string& aName)
	{
		if (aName.empty())
		{
			return;
		}
		try
		{
			UnitySceneLoader::LoadScene(aName);
		}
		catch (const JsonParser::DocumentError& anError)
		{
			std::cerr << anError.what() << "\nLevel \"" << aName << "\" cannot be built; back to the menu." << std::endl;
			SceneManager::LoadScene("Menu");
		}
	}

	// The menu made the player and hid it; without a menu before (a debug start), it is made here.
	void ShowPlayer()
	{
		if (Ptr<Player> player = Player::GetInstance(); !player.Expired())
		{
			player->GetGameObject()->SetActive(true);
			return;
		}
		GameObjectManager::Instantiate<PlayerPrefab>({}, {});
		GameObjectManager::CreateGameObject("Player Activator", {}, {})->AddComponent<PlayerActivator>();
	}

	// A return index that no portal has would leave the player where it stood in the level it left,
	// perhaps over a void it would fall through on every reload: it goes to the first portal instead.
	void PlacePlayer(const std::string& aLevelName)
	{
		std::vector<Ptr<LevelPortal>>& portals = Level::GetPortals();
		if (portals.empty())
		{
			return;
		}
		for (Ptr<LevelPortal>& portal : portals)
		{
			if (portal->GetIndex() == ReturnPortalIndex)
			{
				portal->PlacePlayer();
				return;
			}
		}
		std::cerr << "Level \"" << aLevelName << "\" has no portal " << ReturnPortalIndex
				  << "; the player starts at its first portal, " << portals.front()->GetIndex() << "." << std::endl;
		portals.front()->PlacePlayer();
	}
}

void GameScene::Init()
{
	myName = "Game";
}

void GameScene::Load()
{
	Vesk::Time::SetGlobalTimeScale(1.0f);
	Vesk::Time::ClearTimeScales();
	PlaySceneMusic();
	GameObjectManager::Instantiate<EssentialsPrefab>({}, {});
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	Level::GetName() = NextLevelName;
	BuildLevel(NextLevelName);
	LevelLight::SetColorFor(NextLevelName);
	GameObjectManager::Instantiate<CameraPrefab>({}, {});
	GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
	ShowPlayer();
	GameObjectManager::Instantiate<PlayerReticlePrefab>({}, {});
	GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {});
	GameObjectManager::Instantiate<PauseManagerPrefab>({ 0.0f, 0.0f, -10.0f }, {});
	GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	PlacePlayer(NextLevelName);
	Ptr<ScreenFade> fade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {})->GetComponent<ScreenFade>();
	fade->Fade(ScreenFade::ourOpaqueBlack, ScreenFade::ourClearBlack, ourFadeInDuration);
}

void GameScene::OnUnload()
{
	Grid::Unload();
}
