#include "ReferencePicture.h"
#include "SteppedIntoTheHub.h"

#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"

#include <gtest/gtest.h>

#include <filesystem>

// The second keystone carried home to the real hub: four and a half seconds into its shot, its
// backwards clip done, it rests on the pedestal with the first, under the shot's close camera, with
// the player hidden.
TEST(PlayerNextLevelStatePicture, TheKeystoneRestsOnThePedestal)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	constexpr int stepsPerSecond = 30;
	SteppedWorld world({ .delta = 1.0f / stepsPerSecond, .windowSize = { 640, 360 } });
	ASSERT_TRUE(StepIntoTheHub(world));
	PlayerStats::Statistics& statistics = Player::GetInstance()->GetStats()->GetBlackboard();
	statistics.Get<int>(PlayerStatsKey::KeystoneProgress) = 2;
	statistics.Get<int>(PlayerStatsKey::CollectedKeystone) = 2;
	SceneManager::ReloadScene();
	world.Step(9 * stepsPerSecond / 2);
	ASSERT_EQ(Player::GetInstance()->GetStateMachine()->GetState(), PlayerStateId::NextLevel);
	EXPECT_TRUE(MatchesReference(world.Draw(), "next_level_keystone_on_pedestal", outputFolder));
}
