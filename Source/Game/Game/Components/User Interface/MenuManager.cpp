#include "Game/Game/Components/User Interface/MenuManager.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/Double Buffered Rendering/ThreadManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/User Interface/MenuFade.h"
#include "Game/Game/Components/User Interface/MenuManagerPrefab.h"
#include "Game/Game/Components/User Interface/RetireForRebuild.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

namespace
{
	const std::string ourFirstLevel = "Hub";
}

// The listener is bound to this object, not to a handle: the handle does not exist yet.
MenuManager::MenuManager()
{
	myResizeListenerId.Subscribe([this] { OnResize(); });
}

void MenuManager::Update()
{
	using CommonUtilities::ActionManager;
	if (!ActionManager::IsPressed(CommonUtilities::Action::Pause) && !ActionManager::IsPressed(CommonUtilities::Action::Back))
	{
		return;
	}
	if (myCurrentMenu == myMainMenu)
	{
		Quit();
		return;
	}
	Show(myMainMenu);
}

void MenuManager::SetScreens(const Ptr<GameObject>& aMainMenu, const Ptr<GameObject>& aLevelSelectMenu,
	const Ptr<GameObject>& aControlsMenu, const Ptr<GameObject>& anOptionsMenu, const Ptr<GameObject>& aCreditsMenu)
{
	myMainMenu = aMainMenu;
	myLevelSelectMenu = aLevelSelectMenu;
	myControlsMenu = aControlsMenu;
	myOptionsMenu = anOptionsMenu;
	myCreditsMenu = aCreditsMenu;
	myCurrentMenu = myMainMenu;
}

const Ptr<GameObject>& MenuManager::GetCurrentMenu() const
{
	return myCurrentMenu;
}

void MenuManager::OpenLevelSelect()
{
	Show(myLevelSelectMenu);
}

void MenuManager::OpenControls()
{
	Show(myControlsMenu);
}

void MenuManager::OpenOptions()
{
	Show(myOptionsMenu);
}

void MenuManager::OpenCredits()
{
	Show(myCreditsMenu);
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

void MenuManager::Quit()
{
	ThreadManager::Quit();
}

void MenuManager::Show(const Ptr<GameObject>& aScreen)
{
	myCurrentMenu->SetActive(false);
	myCurrentMenu = aScreen;
	myCurrentMenu->SetActive(true);
}

// The old menu goes in the next destroy sweep, where it also leaves the resize listeners; the new
// one, laid out for the new size, shows the options, where the change was asked for.
void MenuManager::OnResize()
{
	if (RetireForRebuild(*GetGameObject().Raw()))
	{
		GameObjectManager::Instantiate<MenuManagerPrefab>({}, {})->GetComponent<MenuManager>()->OpenOptions();
	}
}
