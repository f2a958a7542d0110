#pragma once

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "PreparedWalk.h"

#include <cstdint>
#include <functional>
#include <string>
#include <utility>

// The way into a level as the level select goes there: the menu makes the player, whose statistics
// the caller may prepare, the player walks at once, and the game scene is asked for with the level
// and the portal to arrive at. Called once a meeting at the barrier (or once a step); true from the
// meeting that asks for the game scene on.
class IntoTheGame
{
public:
	IntoTheGame(std::string aLevel, const std::uint32_t& aPortal, std::function<void()> aPrepare = {})
		: myLevel(std::move(aLevel)), myPortal(aPortal), myPrepare(std::move(aPrepare))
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
		if (!PrepareWalk())
		{
			return false;
		}
		if (myPrepare)
		{
			myPrepare();
		}
		NextLevelName = myLevel;
		ReturnPortalIndex = myPortal;
		SceneManager::LoadScene("Game");
		myHasAskedForTheLevel = true;
		return true;
	}

	// The player is shown in the level and the screen has faded in.
	static bool IsPlaying(const std::string& aLevel)
	{
		Ptr<Player> player = Player::GetInstance();
		return !player.Expired() && SceneManager::GetCurrentScene()->GetName() == "Game" && Level::GetName() == aLevel &&
			player->GetGameObject()->IsActiveInHierarchy() && GameObjectManager::Find("Screen Fade").Expired();
	}

private:
	std::string myLevel;
	std::uint32_t myPortal;
	std::function<void()> myPrepare;
	bool myHasAskedForTheMenu = false;
	bool myHasAskedForTheLevel = false;
};
