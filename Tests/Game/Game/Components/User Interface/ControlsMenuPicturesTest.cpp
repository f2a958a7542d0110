#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/ControlsMenuPrefab.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>

// The controls screen as the main menu shows it, on a full-size window and on one of 720 lines,
// where the picture shrinks and the title keeps its size.
TEST(ControlsMenuPictures, TheControlsScreenFitsTheWindow)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	for (const Vesk::PixelSize window : { Vesk::PixelSize{ 1920, 1080 }, Vesk::PixelSize{ 1280, 720 } })
	{
		SteppedWorld world({ .windowSize = window, .emptyScenes = true });
		SceneManager::LoadScene("Menu");
		world.Step();
		GameObjectManager::CreateGameObject("Camera UI", {}, {})->AddComponent<Camera2D>();
		GameObjectManager::Instantiate<ControlsMenuPrefab>({}, {});
		world.Step();
		EXPECT_TRUE(MatchesReference(world.Draw(), "controls_screen_" + std::to_string(window.height), outputFolder));
	}
}
