#include "Game/Game/Components/User Interface/MenuManager.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/MenuFade.h"

void MenuManager::OnPlay()
{
	StartMenuFade(&MenuManager::Play);
}

void MenuManager::Play()
{
	CommonUtilities::InputHandler::SetCursorVisible(false);
	SceneManager::LoadScene("Game");
}
