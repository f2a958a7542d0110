/*
 * Turns a menu label into a prepared player and a scene change. LoadLevel checks the scene first,
 * so a refused label changes nothing, then hands the scene change to the fade and adjusts the
 * player's state and statistics.
 */
#include "Game/Game/Components/User Interface/LevelSelectMenu.h"

#include "CommonUtilities/Input/InputHandler.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/User Interface/MenuFade.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"

namespace
{
	// The level's number follows "Level ".
	int LevelNumber(const std::string& aLabel)
	{
		// Reads a single digit, so "Level 3" gives 3. A label shorter than six characters makes
		// substr throw, which is why "Hub" must not get here.
		return std::stoi(aLabel.substr(6, 1));
	}

	void PrepareThePlayer(const int& aLevel)
	{
		Ptr<Player> player = Player::GetInstance();
		player->GetStateMachine()->SetState(PlayerStateId::Walk, true);
		PlayerStats::Statistics& statistics = player->GetStats()->GetBlackboard();
		int& keystones = statistics.Get<int>(PlayerStatsKey::KeystoneProgress);
		if (keystones <= aLevel)
		{
			keystones = aLevel - 1;
		}
		if (aLevel > 1)
		{
			statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
		}
	}
}

void LevelSelectMenu::LoadLevel(const std::string& aLabel)
{
	if (!UnitySceneLoader::CheckScene(aLabel))
	{
		return;
	}
	// The label is captured by value because the callback can outlive the caller's string.
	StartMenuFade([aLabel] {
		CommonUtilities::InputHandler::SetCursorVisible(false);
		NextLevelName = aLabel;
		ReturnPortalIndex = 0;
		SceneManager::LoadScene("Game");
	});
	if (aLabel != "Hub")
	{
		PrepareThePlayer(LevelNumber(aLabel));
	}
}
