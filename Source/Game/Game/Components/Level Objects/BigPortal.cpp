/*
 * Reads the player's keystones once at Start and sets the collider and the child effect to match.
 * When the player enters the open portal, it closes itself and starts a fade to black, whose
 * finished event shows the cursor and loads the menu. The player with its statistics and the
 * portal's child 0 must exist before Start runs.
 */
#include "Game/Game/Components/Level Objects/BigPortal.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/Components/Collider.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/Level Objects/PortalTrigger.h"
#include "Game/Game/Components/User Interface/ScreenFadePrefab.h"

#include <iostream>

namespace
{
	constexpr int ourKeystonesToOpen = 3;
	constexpr float ourFadeDuration = 2.0f;

	void ReturnToMenu()
	{
		CommonUtilities::InputHandler::SetCursorVisible(true);
		SceneManager::LoadScene("Menu");
	}
}

void BigPortal::Start()
{
	const int keystones = Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::KeystoneProgress);
	// 2 keystones leave the portal closed; 3 or more open it.
	myOpen = keystones >= ourKeystonesToOpen;
	EnableFirstCollider(myOpen);
	GetTransform()->GetChild(0)->GetGameObject()->SetActive(myOpen);
}

void BigPortal::OnTriggerEnter(Ptr<Collider>& anOther)
{
	if (!myOpen || !IsPlayerInPortalTrigger(*GetGameObject().Raw(), anOther))
	{
		return;
	}
	myOpen = false;
	EnableFirstCollider(false);
	Ptr<ScreenFade> fade = GameObjectManager::Instantiate<ScreenFadePrefab>({}, {})->GetComponent<ScreenFade>();
	fade->Fade(ScreenFade::ourClearBlack, ScreenFade::ourOpaqueBlack, ourFadeDuration);
	// Adding the listener after Fade is early enough: the event is raised from a later update of
	// the fade, not from Fade itself.
	fade->GetOnFadeFinished().Add(ReturnToMenu);
}

void BigPortal::EnableFirstCollider(const bool& anEnabled)
{
	std::vector<Ptr<Collider>> colliders = GetGameObject()->GetComponents<Collider>();
	if (colliders.empty())
	{
		std::cerr << "Warning: big portal \"" << GetGameObject()->GetName() << "\" has no collider to open or close" << std::endl;
		return;
	}
	colliders.front()->SetEnabled(anEnabled);
}
