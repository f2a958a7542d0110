#include "Game/Game/Components/User Interface/MenuManager.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/User Interface/MenuFade.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

namespace
{
	const std::string ourFirstLevel = "Hub";
}

// A hub document that fails its check would stop the game once the menu is gone: Play stays in the
// menu instead, the reason on the error stream.
void MenuManager::OnPlay()
{
	if (!UnitySceneLoader::CheckScene(ourFirstLevel))
	{
		return;
	}
	StartMenuFade(&MenuManager::Play);
}

void MenuManager::Play()
{
	CommonUtilities::InputHandler::SetCursorVisible(false);
	NextLevelName = ourFirstLevel;
	ReturnPortalIndex = 0;
	SceneManager::LoadScene("Game");
}
