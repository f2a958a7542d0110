#include "PlayerInHub.h"
#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/Player.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	// With the game's own scenes, a few steps take the stepped world through the pre-roll and
	// the menu to the hub, with the player walking at its start.
	bool StepUntilThePlayerWalksInTheHub(SteppedWorld& aWorld)
	{
		for (int step = 0; step < 20; ++step)
		{
			aWorld.Step();
			if (IsPlayerWalkingInHub())
			{
				return true;
			}
		}
		return false;
	}
}

// The golem standing idle on the hub's stone floor, framed by the camera controller at rest and lit
// by the scene's light through the shadow pass; then the same at the brightest frame of its damage
// flash.
TEST(PlayerPictures, TheGolemStandsLitOnTheFloorAndFlashesWhenHit)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 640, 360 } });
	ASSERT_TRUE(StepUntilThePlayerWalksInTheHub(world));
	world.Step(30);
	EXPECT_TRUE(MatchesReference(world.Draw(), "player_standing_in_hub", outputFolder));

	Player::GetInstance()->GetGameObject()->GetComponent<DamageTint>()->Trigger();
	world.Step();
	EXPECT_TRUE(MatchesReference(world.Draw(), "player_damage_tint_peak", outputFolder));
}
