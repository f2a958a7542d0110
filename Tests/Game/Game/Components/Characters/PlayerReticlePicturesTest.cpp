#include "ReferencePicture.h"
#include "ReticleAim.h"
#include "SteppedIntoTheHub.h"
#include "TestYard.h"

#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"

#include <gtest/gtest.h>

#include <filesystem>

using CommonUtilities::Vector3f;

// The mouse puts the reticle on the ground 300 units up the screen from the player, behind a wall
// that hides that spot from the camera: the arrow is drawn over the wall all the same, pointing away
// from the player.
TEST(PlayerReticlePictures, TheReticleShowsOverAWallThatHidesItsSpot)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	const TestYard yard;
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 640, 360 }, .dataFolder = yard.GetPath() });
	ASSERT_TRUE(StepIntoTheHub(world));
	const Vector3f player(400.0f, 1200.0f, 400.0f);
	Player::GetInstance()->GetTransform()->SetWorldPosition(player);
	const Vector3f spot = player + Vector3f(212.0f, 0.0f, 212.0f);
	Ptr<GameObject> wall = GameObjectManager::CreateGameObject("Wall", player + Vector3f(141.0f, 0.0f, 141.0f), { 0.0f, 45.0f, 0.0f });
	Ptr<MeshRenderer> wallModel = wall->AddComponent<MeshRenderer>();
	wallModel->SetModel("Models/Kit/sm_kit_wall.fbx", true, "Textured", L"Textures/Kit/T_Kit_Hub_Wall.dds", L"Textures/T_Default_N.dds",
		L"Textures/T_Default_M.dds");
	wallModel->SetScale({ 3.0f, 1.0f, 3.0f });
	world.MoveMouse(GetPointerOverSpot(player, spot));
	world.Step(60);

	EXPECT_TRUE(MatchesReference(world.Draw(), "reticle_over_a_wall", outputFolder));
}
