#include "Game/Game/Components/User Interface/PauseManager.h"

#include "CommonUtilities/Input/ActionManager.h"
#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Double Buffered Rendering/ThreadManager.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/MenuFade.h"
#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"
#include "Game/Game/Components/User Interface/RetireForRebuild.h"

using CommonUtilities::ActionManager;
using CommonUtilities::InputFocusStack;
using CommonUtilities::InputHandler;

namespace
{
	const char* const ourTimeScale = "Pause";
	const char* const ourLayer = "Pause Menu";

	// The ranged-attack popup closes on any key, Esc and Start included: the press that closes it
	// must not also pause. It keeps the input through the frame it closes in.
	bool PopupHasTheInput()
	{
		return InputFocusStack::HasFocus("Ranged Attack Unlocked UI");
	}
}

PauseManager::PauseManager()
{
	myResizeListenerId.Subscribe([this] { OnResize(); });
}

void PauseManager::Update()
{
	if (ActionManager::IsPressed(CommonUtilities::Action::Pause) && !PopupHasTheInput())
	{
		if (!myIsPaused)
		{
			Pause();
		}
		else if (myCurrentMenu == myPauseMenu)
		{
			Unpause();
		}
		else
		{
			Back();
		}
	}
	else if (ActionManager::IsPressed(CommonUtilities::Action::Back) && myIsPaused)
	{
		if (myCurrentMenu == myPauseMenu)
		{
			Unpause();
		}
		else
		{
			Back();
		}
	}
}

// Main Menu has already taken the layer away and leaves the cursor shown for the menu. Any other
// scene change while paused (a portal's fade runs on unscaled time) would carry both into a scene
// whose own pause manager is not paused, with a player that cannot move: they go with this one.
// The time scale goes with the scene, whose load clears every scale.
void PauseManager::OnDestroy()
{
	if (myIsPaused && InputFocusStack::Contains(ourLayer))
	{
		InputFocusStack::Remove(ourLayer, 0);
		InputHandler::SetCursorVisible(false);
	}
}

void PauseManager::Pause()
{
	if (myIsPaused)
	{
		return;
	}
	myIsPaused = true;
	myCurrentMenu = myPauseMenu;
	myCurrentMenu->SetActive(true);
	Vesk::Time::SetTimeScale(ourTimeScale, 0.0f);
	InputFocusStack::Push(ourLayer, false, 0);
	InputHandler::SetCursorVisible(true);
}

// The layer stays one more frame, so that the press that resumed does not reach the player.
void PauseManager::Unpause()
{
	if (!myIsPaused)
	{
		return;
	}
	myIsPaused = false;
	myCurrentMenu->SetActive(false);
	myCurrentMenu = Ptr<GameObject>();
	Vesk::Time::RemoveTimeScale(ourTimeScale);
	InputFocusStack::Remove(ourLayer, 1);
	InputHandler::SetCursorVisible(false);
}

void PauseManager::Back()
{
	Show(myPauseMenu);
}

void PauseManager::OpenControls()
{
	Show(myControlsMenu);
}

void PauseManager::OpenOptions()
{
	Show(myOptionsMenu);
}

void PauseManager::OnMainMenu()
{
	StartMenuFade(&PauseManager::GoToMainMenu);
}

// The time scale is left: the menu scene's load clears every scale.
void PauseManager::GoToMainMenu()
{
	InputFocusStack::Remove(ourLayer, 0);
	SceneManager::LoadScene("Menu");
}

void PauseManager::OnQuit()
{
	StartMenuFade(&ThreadManager::Quit);
}

bool PauseManager::IsPaused() const
{
	return myIsPaused;
}

void PauseManager::Show(const Ptr<GameObject>& aScreen)
{
	myCurrentMenu->SetActive(false);
	myCurrentMenu = aScreen;
	myCurrentMenu->SetActive(true);
}

// The new manager pauses at once, on the options where the change was made. This one stops counting
// as paused first: its layer is taken now, the cursor its pause showed goes back as the new pause
// shows it again, and the sweep that destroys it must not take the new manager's layer.
void PauseManager::OnResize()
{
	if (!RetireForRebuild(*GetGameObject().Raw()))
	{
		return;
	}
	InputFocusStack::Remove(ourLayer, 0);
	if (myIsPaused)
	{
		myIsPaused = false;
		InputHandler::SetCursorVisible(false);
	}
	Ptr<PauseManager> manager =
		GameObjectManager::Instantiate<PauseManagerPrefab>({ 0.0f, 0.0f, -10.0f }, {})->GetComponent<PauseManager>();
	manager->Pause();
	manager->OpenOptions();
}
