#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

class GameObject;

// The menu scene's controller: shows one of its five screens at a time, opens the sub-screens from
// the main menu's buttons, returns to the main menu on Pause or Back, ends the game from the main
// menu, starts the game at the hub, and rebuilds the whole menu, on the options, when the window's
// size changes.
class MenuManager final : public Component
{
public:
	MenuManager();

	void Update() override;

	// For the prefab, which builds the screens and starts on the main menu.
	void SetScreens(const Ptr<GameObject>& aMainMenu, const Ptr<GameObject>& aLevelSelectMenu,
		const Ptr<GameObject>& aControlsMenu, const Ptr<GameObject>& anOptionsMenu, const Ptr<GameObject>& aCreditsMenu);
	const Ptr<GameObject>& GetCurrentMenu() const;

	void OpenLevelSelect();
	void OpenControls();
	void OpenOptions();
	void OpenCredits();
	// Play, after the menu's fade to black.
	void OnPlay();
	// Leaves the menu for the hub at its first portal, with the cursor hidden.
	static void Play();
	// At once, without a fade.
	void Quit();

private:
	void Show(const Ptr<GameObject>& aScreen);
	void OnResize();

	Ptr<GameObject> myCurrentMenu;
	Ptr<GameObject> myMainMenu;
	Ptr<GameObject> myLevelSelectMenu;
	Ptr<GameObject> myControlsMenu;
	Ptr<GameObject> myOptionsMenu;
	Ptr<GameObject> myCreditsMenu;
	ResizeSubscription myResizeListenerId;
};
