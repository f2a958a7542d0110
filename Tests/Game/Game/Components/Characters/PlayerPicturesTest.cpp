#include "ReferencePicture.h"
#include "SteppedIntoTheHub.h"
#include "TestYard.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/DamageTint.h"
#include "Game/Game/Components/Characters/Player.h"

#include <gtest/gtest.h>

#include <filesystem>

// The golem standing idle on the yard's floor, framed by the camera controller at rest and lit
// by the scene's light through the shadow pass; then the same at the brightest frame of its damage
// flash.
TEST(PlayerPictures, TheGolemStandsLitOnTheFloorAndFlashesWhenHit)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	const TestYard yard;
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 640, 360 }, .dataFolder = yard.GetPath() });
	ASSERT_TRUE(StepIntoTheHub(world));
	// Out from behind the yard's portal, which stands between the camera and the arrival spot.
	Player::GetInstance()->GetTransform()->SetWorldPosition({ 400.0f, 1200.0f, 400.0f });
	world.Step(30);
	EXPECT_TRUE(MatchesReference(world.Draw(), "player_standing_in_hub", outputFolder));

	Player::GetInstance()->GetGameObject()->GetComponent<DamageTint>()->Trigger();
	world.Step();
	EXPECT_TRUE(MatchesReference(world.Draw(), "player_damage_tint_peak", outputFolder));
}
