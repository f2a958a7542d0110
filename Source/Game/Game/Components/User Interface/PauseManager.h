#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Ptr.h"
#include "Game/Game/Components/User Interface/ResizeSubscription.h"

class GameObject;

// Pauses and resumes the game scene on the Pause action. While paused the named time scale "Pause"
// stops scaled time, the input layer "Pause Menu" keeps the input from the player, the cursor shows
// and one of its screens is shown: the pause menu, the controls or the options. Leaving for the main
// menu or quitting fades first. A change of window size rebuilds it, paused on the options.
class PauseManager final : public Component
{
public:
	PauseManager();
	PauseManager(const PauseManager&) = delete;
	PauseManager& operator=(const PauseManager&) = delete;

	void Update() override;
	void OnDestroy() override;

	void Pause();
	void Unpause();
	// Shows the pause menu again.
	void Back();
	void OpenControls();
	void OpenOptions();
	// After the fade to black, the menu scene.
	void OnMainMenu();
	static void GoToMainMenu();
	// After the fade to black, the game ends.
	void OnQuit();

	bool IsPaused() const;

private:
	friend class PauseManagerPrefab;

	void Show(const Ptr<GameObject>& aScreen);
	void OnResize();

	bool myIsPaused = false;
	ResizeSubscription myResizeListenerId;
	Ptr<GameObject> myCurrentMenu;
	Ptr<GameObject> myPauseMenu;
	Ptr<GameObject> myControlsMenu;
	Ptr<GameObject> myOptionsMenu;
};
