#include "ReferencePicture.h"
#include "SteppedIntoTheHub.h"
#include "SteppedWorld.h"
#include "TestYard.h"

#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/User Interface/InGameUiPrefab.h"
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUiPrefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
	// A player that is never shown, only read: three of five hearts, one of four energy icons.
	PlayerStats::Statistics& CreateHiddenPlayer()
	{
		Ptr<GameObject> player = GameObjectManager::CreateGameObject("Player", {}, {});
		player->SetActive(false);
		PlayerStats::Statistics& statistics = player->AddComponent<PlayerStats>()->GetBlackboard();
		player->AddComponent<Player>();
		statistics.Get<int>(PlayerStatsKey::MaxHealth) = 5;
		statistics.Get<int>(PlayerStatsKey::Health) = 3;
		statistics.Get<int>(PlayerStatsKey::MaxAmmo) = 4;
		statistics.Get<int>(PlayerStatsKey::Ammo) = 1;
		statistics.Get<int>(PlayerStatsKey::Currency) = 1250;
		statistics.Get<bool>(PlayerStatsKey::RangedAttackUnlocked) = true;
		return statistics;
	}
}

// The display on a full-size window with the currency lit just after a change, and on one of 720
// lines, two thirds the size, after the currency has dimmed again.
TEST(HeadsUpPictures, TheDisplayAtTwoSizesLitAndDimmed)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	for (const Vesk::PixelSize window : { Vesk::PixelSize{ 1920, 1080 }, Vesk::PixelSize{ 1280, 720 } })
	{
		SteppedWorld world({ .delta = 0.25f, .windowSize = window, .emptyScenes = true });
		SceneManager::LoadScene("Game");
		world.Step();
		GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
		CreateHiddenPlayer();
		GameObjectManager::Instantiate<InGameUiPrefab>({ 0.0f, 0.0f, 10.0f }, {});
		world.Step(2);
		const bool lit = window.height == 1080;
		if (lit)
		{
			Player::GetInstance()->AddCurrency(5);
		}
		world.Step(lit ? 1 : 9);
		EXPECT_TRUE(MatchesReference(world.Draw(), std::string("heads_up_display_") + (lit ? "lit_1080" : "dimmed_720"), outputFolder));
	}
}

// The popup over the hub as the game shows it: tint and picture over the level and the display.
TEST(HeadsUpPictures, TheRangedAttackPopupOverTheHub)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	const TestYard yard;
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 640, 360 }, .dataFolder = yard.GetPath() });
	ASSERT_TRUE(StepIntoTheHub(world));
	GameObjectManager::Instantiate<RangedAttackUnlockedUiPrefab>({}, {});
	Player::GetInstance()->GetTransform()->SetWorldPosition({ 700.0f, 1200.0f, 400.0f });
	world.Step(30);
	EXPECT_TRUE(MatchesReference(world.Draw(), "ranged_attack_popup_over_hub", outputFolder));
}
