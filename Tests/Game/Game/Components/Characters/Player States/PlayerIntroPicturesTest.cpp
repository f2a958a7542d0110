#include "ReferencePicture.h"
#include "SteppedWorld.h"
#include "WayIntoTheGame.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"

#include <gtest/gtest.h>

#include <filesystem>

namespace
{
	bool IsPlayingIntro()
	{
		Ptr<Player> player = Player::GetInstance();
		return !player.Expired() && player->GetGameObject()->IsActiveInHierarchy() &&
			player->GetStateMachine()->GetState() == PlayerStateId::Intro;
	}
}

// A new run's opening in the shipped hub, through the menu's Play: the capsule falling onto the
// lying player under the opening shot, then the wide shot at 13 s with the second keystone in flight
// and the third bursting from the pedestal.
TEST(PlayerIntroPictures, OpeningShotAndWideShot)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	constexpr int stepsPerSecond = 30;
	SteppedWorld world({ .delta = 1.0f / stepsPerSecond, .windowSize = { 640, 360 } });
	WayIntoTheGame way(Opening::Played);
	for (int step = 0; step < 200 && !IsPlayingIntro(); ++step)
	{
		switch (way.Next())
		{
		case Gesture::PressEsc: world.HoldKey(VK_ESCAPE); break;
		case Gesture::ReleaseEsc: world.ReleaseKey(VK_ESCAPE); break;
		case Gesture::PointAtPlay: world.MoveMouse(GetPlayButtonCentre(WindowManager::GetResolution())); break;
		case Gesture::PressLeft: world.HoldKey(VK_LBUTTON); break;
		case Gesture::ReleaseLeft: world.ReleaseKey(VK_LBUTTON); break;
		case Gesture::None: break;
		}
		world.Step();
	}
	ASSERT_TRUE(IsPlayingIntro());

	world.Step(3 * stepsPerSecond / 2);
	EXPECT_TRUE(MatchesReference(world.Draw(), "intro_opening_shot", outputFolder));

	world.Step(13 * stepsPerSecond - 3 * stepsPerSecond / 2);
	EXPECT_TRUE(MatchesReference(world.Draw(), "intro_wide_shot", outputFolder));
}
