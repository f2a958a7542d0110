/*
 * Builds the pause menu's tint, panel, title and button column, and binds each button's release
 * event to a PauseManager method. The manager is looked up once by name during Build, so it has to
 * exist before the menu is instantiated. Nothing runs here afterwards: control passes from the
 * buttons straight to the manager.
 */
#include "Game/Game/Components/User Interface/PauseMenuPrefab.h"

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/MenuButtonColumn.h"
#include "Game/Game/Components/User Interface/MenuPanel.h"
#include "Game/Game/Components/User Interface/MenuTint.h"
#include "Game/Game/Components/User Interface/MenuTitle.h"
#include "Game/Game/Components/User Interface/PauseManager.h"

#include <utility>

namespace
{
	// Gives an empty pointer when no object has that name, so the component is not asked of an
	// expired one.
	Ptr<PauseManager> FindPauseManager()
	{
		Ptr<GameObject> object = GameObjectManager::Find("Pause Manager");
		return object.Expired() ? Ptr<PauseManager>() : object->GetComponent<PauseManager>();
	}
}

// Built only in the game scene, whose tint is the dark veil over the game, behind the panel; sizes
// are fixed pixels at any resolution.
void PauseMenuPrefab::Build()
{
	SetName("Pause Menu");
	const Ptr<PauseManager> manager = FindPauseManager();
	CreateMenuTint(*this, 10.0f);
	CreateMenuPanel(*this);
	CreateMenuTitle(*this, "Paused");

	// Labels and actions are paired here, and the loop adds them in this order.
	const std::pair<const char*, void (PauseManager::*)()> buttons[] = {
		{ "Continue", &PauseManager::Unpause },
		{ "Controls", &PauseManager::OpenControls },
		{ "Options", &PauseManager::OpenOptions },
		{ "Main Menu", &PauseManager::OnMainMenu },
		{ "Quit", &PauseManager::OnQuit },
	};
	MenuButtonColumn column = MenuButtonColumn::Fixed(*this);
	for (const auto& [label, action] : buttons)
	{
		column.Add(label)->GetOnReleaseEvent().Subscribe(manager, action);
	}
}
