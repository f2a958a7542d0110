#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/MeshRenderer.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

namespace
{
	void ShowModel(GameObject& anObject, const std::string& aModel, const std::wstring& aTexture)
	{
		anObject.GetComponent<MeshRenderer>()->SetModel(aModel, true, "Textured", aTexture, L"Textures/T_Default_N.dds",
			L"Textures/T_Default_M.dds");
	}

	// A small portal in its hub frame, turned to face the camera, as a scene document gives it.
	Ptr<LevelPortal> MakePortal(const float anX)
	{
		Ptr<PortalLevelPrefab> portal = GameObjectManager::Instantiate<PortalLevelPrefab>({ anX, 0.0f, 0.0f }, { 0.0f, 90.0f, 0.0f });
		ShowModel(*portal.Raw(), "Models/Kit/sm_kit_portal_frame_small.fbx", L"Textures/Kit/T_Kit_Hub_Trim.dds");
		return portal->GetComponent<LevelPortal>();
	}
}

// On a hub floor under the game's sun, an open portal on the left shows its swirl in the frame; the
// closed one on the right shows the bare frame.
TEST(PortalPictures, AnOpenPortalGlowsInItsFrameAndAClosedOneIsABareFrame)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 480, 270 }, .emptyScenes = true });
	GameObjectManager::CreateGameObject("Camera", { 0.0f, 260.0f, -520.0f }, { 15.0f, 0.0f, 0.0f })->AddComponent<Camera>();
	GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	Ptr<GameObject> floor = GameObjectManager::CreateGameObject("Floor", {}, {});
	floor->AddComponent<MeshRenderer>();
	ShowModel(*floor.Raw(), "Models/Kit/sm_kit_floor_1000.fbx", L"Textures/Kit/T_Kit_Hub_Floor.dds");
	MakePortal(-150.0f);
	MakePortal(150.0f)->SetOpen(false);

	world.Step(2);
	EXPECT_TRUE(MatchesReference(world.Draw(), "portal_open_and_closed", outputFolder));
}
