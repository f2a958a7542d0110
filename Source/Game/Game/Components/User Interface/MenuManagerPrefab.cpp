#include "Game/Game/Components/User Interface/MenuManagerPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/ControlsMenuPrefab.h"
#include "Game/Game/Components/User Interface/CreditsMenuPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/LevelSelectMenuPrefab.h"
#include "Game/Game/Components/User Interface/MainMenuPrefab.h"
#include "Game/Game/Components/User Interface/MenuLayout.h"
#include "Game/Game/Components/User Interface/MenuManager.h"
#include "Game/Game/Components/User Interface/OptionsMenuPrefab.h"

#include <utility>

namespace
{
	const CommonUtilities::Color ourBackground(40, 38, 37, 255);

	// Every screen is the manager's child, at the origin like the manager.
	template <typename TPrefab>
	Ptr<GameObject> CreateScreen(GameObject& aManager)
	{
		Ptr<GameObject> screen = GameObjectManager::Instantiate<TPrefab>({}, {}).template StaticCast<GameObject>();
		screen->GetTransform()->SetParent(aManager.GetTransform());
		return screen;
	}
}

void MenuManagerPrefab::Build()
{
	SetName("Menu Manager");
	CreateBackground();
	Ptr<MenuManager> manager = AddComponent<MenuManager>();
	const Ptr<GameObject> mainMenu = CreateScreen<MainMenuPrefab>(*this);
	const Ptr<GameObject> levelSelectMenu = CreateScreen<LevelSelectMenuPrefab>(*this);
	const Ptr<GameObject> controlsMenu = CreateScreen<ControlsMenuPrefab>(*this);
	const Ptr<GameObject> optionsMenu = CreateScreen<OptionsMenuPrefab>(*this);
	const Ptr<GameObject> creditsMenu = CreateScreen<CreditsMenuPrefab>(*this);
	manager->SetScreens(mainMenu, levelSelectMenu, controlsMenu, optionsMenu, creditsMenu);
	for (Ptr<GameObject> screen : { levelSelectMenu, controlsMenu, optionsMenu, creditsMenu })
	{
		screen->SetActive(false);
	}
	WireMainMenu(mainMenu);
}

void MenuManagerPrefab::CreateBackground()
{
	const CommonUtilities::Vector2f window = MenuWindowSize();
	Ptr<GameObject> object = GameObjectManager::CreateGameObject("Menu Background", { window.x * 0.5f, window.y * 0.5f, 10.0f }, {});
	object->GetTransform()->SetParent(GetTransform());
	Ptr<Image> background = object->AddComponent<Image>();
	background->SetColor(ourBackground);
	background->SetPivot({ 0.5f, 0.5f });
	background->SetSize(window);
}

void MenuManagerPrefab::WireMainMenu(const Ptr<GameObject>& aMainMenu)
{
	const std::pair<const char*, void (MenuManager::*)()> actions[] = {
		{ "Play Button", &MenuManager::OnPlay },
		{ "Level Select Button", &MenuManager::OpenLevelSelect },
		{ "Controls Button", &MenuManager::OpenControls },
		{ "Options Button", &MenuManager::OpenOptions },
		{ "Credits Button", &MenuManager::OpenCredits },
		{ "Quit Button", &MenuManager::Quit },
	};
	Ptr<MenuManager> manager = GetComponent<MenuManager>();
	Ptr<GameObject> mainMenu = aMainMenu;
	for (const auto& [child, action] : actions)
	{
		mainMenu->GetTransform()->FindChild(child)->GetGameObject()->GetComponent<Button>()->GetOnReleaseEvent().Subscribe(manager, action);
	}
}
