/*
 * Assembles the pause object: names it, adds its PauseManager, then fills that component's three
 * screen pointers with children built by one shared template. The screens start inactive, so the
 * manager decides when one of them is seen.
 */
#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/ControlsMenuPrefab.h"
#include "Game/Game/Components/User Interface/OptionsMenuPrefab.h"
#include "Game/Game/Components/User Interface/PauseManager.h"
#include "Game/Game/Components/User Interface/PauseMenuPrefab.h"

namespace
{
	template <typename TScreen>
	Ptr<GameObject> BuildHiddenScreen(GameObject& aManager)
	{
		// The cast drops the concrete prefab type, since the manager holds its screens as plain
		// GameObject pointers.
		Ptr<GameObject> screen = GameObjectManager::Instantiate<TScreen>({}, {}).template StaticCast<GameObject>();
		screen->GetTransform()->SetParent(aManager.GetTransform());
		screen->SetActive(false);
		return screen;
	}
}

// The pause menu finds this object by name to bind its buttons, so the name and the component come
// first.
void PauseManagerPrefab::Build()
{
	SetName("Pause Manager");
	Ptr<PauseManager> manager = AddComponent<PauseManager>();
	// Must follow AddComponent, because PauseMenuPrefab::Build looks the component up while it is
	// instantiated here.
	manager->myPauseMenu = BuildHiddenScreen<PauseMenuPrefab>(*this);
	manager->myControlsMenu = BuildHiddenScreen<ControlsMenuPrefab>(*this);
	manager->myOptionsMenu = BuildHiddenScreen<OptionsMenuPrefab>(*this);
}
