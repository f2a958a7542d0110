#pragma once

#include "FightYard.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"

#include <cstdint>
#include <functional>
#include <utility>

// The way into the fight yard, mounted as "Level 1" (FightYardFolder), as the level select goes
// there: the menu makes the player, whose statistics the caller may prepare, the player walks at
// once, and the game scene is asked for with the yard as the next level. Called once a meeting at
// the barrier; true once the game scene has been asked for.
class IntoTheFightYard
{
public:
	IntoTheFightYard(const std::uint32_t& aPortal, std::function<void()> aPrepare)
		: myPortal(aPortal), myPrepare(std::move(aPrepare))
	{
	}

	bool Next()
	{
		if (myHasAskedForTheLevel)
		{
			return true;
		}
		if (SceneManager::GetCurrentScene()->GetName() != "Menu")
		{
			if (!myHasAskedForTheMenu)
			{
				SceneManager::LoadScene("Menu");
				myHasAskedForTheMenu = true;
			}
			return false;
		}
		Ptr<Player> player = Player::GetInstance();
		if (player.Expired())
		{
			return false;
		}
		if (myPrepare)
		{
			myPrepare();
		}
		player->GetStateMachine()->SetState(PlayerStateId::Walk, true);
		NextLevelName = "Level 1";
		ReturnPortalIndex = myPortal;
		SceneManager::LoadScene("Game");
		myHasAskedForTheLevel = true;
		return false;
	}

	// The player walks in the yard and the screen has faded in.
	static bool IsPlaying()
	{
		Ptr<Player> player = Player::GetInstance();
		return !player.Expired() && SceneManager::GetCurrentScene()->GetName() == "Game" && Level::GetName() == "Level 1" &&
			player->GetGameObject()->IsActiveInHierarchy() && GameObjectManager::Find("Screen Fade").Expired();
	}

private:
	std::uint32_t myPortal;
	std::function<void()> myPrepare;
	bool myHasAskedForTheMenu = false;
	bool myHasAskedForTheLevel = false;
};
