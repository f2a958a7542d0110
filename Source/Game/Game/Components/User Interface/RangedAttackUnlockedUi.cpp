/*
 * Runs a popup that moves once through three states: waiting, shown and closed. Update polls the
 * distance to a portal while waiting, then counts a timer down and looks for a press. Show and
 * Close form a pair around the input layer and the zero time scale, both registered under the same
 * name, and OnDestroy undoes them if the popup goes before it is closed.
 */
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUi.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/InputHandler.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUiPrefab.h"

#include <iostream>
#include <string>

namespace
{
	// The root's name, the input layer's and the time scale's.
	const std::string ourName = "Ranged Attack Unlocked UI";
	constexpr float ourShowDistance = 600.0f;

	// Accepts newly pressed keys or buttons of controller 0 only.
	bool WasAnythingPressed()
	{
		return !CommonUtilities::InputHandler::GetPressedKeys().empty()
			|| !CommonUtilities::XInputManager::GetController(0).GetPressedButtons().empty();
	}
}

void RangedAttackUnlockedUi::Start()
{
	myResizeListenerId.Subscribe([this] { OnResize(); });
}

void RangedAttackUnlockedUi::Update()
{
	if (!myShown)
	{
		if (IsPastTheReferencePortal())
		{
			Show();
		}
		// The frame that shows the popup ends here too, so the timer first counts on the next
		// Update.
		return;
	}
	// Scaled time stands still under the popup's own zero scale, so the timer would not run on it.
	myTimer -= Vesk::Time::GetUnscaledDeltaTime();
	// A press during the countdown is ignored, not stored: a new one is needed once the timer is
	// below zero.
	if (!myClosed && myTimer < 0.0f && WasAnythingPressed())
	{
		Close();
	}
}

void RangedAttackUnlockedUi::OnDestroy()
{
	// Close has already removed both entries when myClosed is set, and before Show there are none.
	if (myShown && !myClosed)
	{
		CommonUtilities::InputFocusStack::Remove(ourName, 0);
		Vesk::Time::RemoveTimeScale(ourName);
	}
}

void RangedAttackUnlockedUi::Show()
{
	myShown = true;
	CommonUtilities::InputFocusStack::Push(ourName, false, 0);
	Vesk::Time::AddTimeScale(ourName, 0.0f);
	// A Player must exist by now, as it must for the distance check.
	Player::GetInstance()->GetStateMachine()->SetState(PlayerStateId::Walk, true);
	Ptr<Transform>& root = GetTransform();
	// Only the children are hidden while waiting; the root stays active so that its Update can
	// run.
	for (int child = 0; child < root->GetChildCount(); ++child)
	{
		root->GetChild(child)->GetGameObject()->SetActive(true);
	}
}

void RangedAttackUnlockedUi::Close()
{
	// Set before Destroy, so that OnDestroy does not remove the layer and the time scale a second
	// time.
	myClosed = true;
	GetGameObject()->Destroy();
	// The 1 holds the layer for the rest of the frame, where OnDestroy passes 0 because no closing
	// press needs shielding.
	CommonUtilities::InputFocusStack::Remove(ourName, 1);
	Vesk::Time::RemoveTimeScale(ourName);
}

// A hub without a portal 0 has no place to measure from: the popup shows at once.
bool RangedAttackUnlockedUi::IsPastTheReferencePortal() const
{
	for (Ptr<LevelPortal>& portal : Level::GetPortals())
	{
		if (portal->GetIndex() == 0)
		{
			const float distance = (portal->GetTransform()->GetWorldPosition()
				- Player::GetInstance()->GetTransform()->GetWorldPosition()).Length();
			// Strictly greater: at exactly 600 units the popup stays hidden.
			return distance > ourShowDistance;
		}
	}
	std::cerr << "Level \"" << Level::GetName() << "\" has no portal 0 to measure the player's distance from;"
			  << " the ranged attack's announcement shows at once." << std::endl;
	return true;
}

void RangedAttackUnlockedUi::OnResize()
{
	RangedAttackUnlockedUiPrefab::Layout(GetTransform());
}
