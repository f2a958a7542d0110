#include "ReferencePicture.h"
#include "SteppedWorld.h"
#include "TestYard.h"

#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Level Flow/DirectionalLightPrefab.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Scene Loader/Grid.h"
#include "Game/Game/Scene Loader/UnitySceneLoader.h"
#include "Platform/Window/WinMessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

namespace
{
	// The lines' colours as the sRGB back buffer holds them.
	const Rgba ourCellGreen{ 0, 231, 0, 255 };
	const Rgba ourSolidWhite{ 255, 255, 255, 255 };
	const Rgba ourTriggerOrange{ 255, 231, 0, 255 };

	int CountNear(const Platform::Pixels& aPicture, const Rgba& aColor)
	{
		int count = 0;
		for (std::uint32_t y = 0; y < aPicture.height; ++y)
		{
			for (std::uint32_t x = 0; x < aPicture.width; ++x)
			{
				count += PixelNear(aPicture, x, y, aColor, 8) ? 1 : 0;
			}
		}
		return count;
	}
}

// The yard built by the scene loader, as the game scene builds a level, seen from above and in front
// of its portal: F2 outlines the walk grid's cells in green over the floor, the solid colliders in
// white and the portal's trigger in orange; without F2 none of those colours is drawn.
TEST(LoadedLevelPictures, F2OutlinesTheLoadedLevelsCollidersAndWalkGrid)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	TestYard yard;
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 320, 180 }, .dataFolder = yard.GetPath(), .emptyScenes = true });
	GameObjectManager::CreateGameObject("Level", {}, {})->AddComponent<Level>();
	// Not "Hub": the hub's level opens its portals from the player's keystones, and no player is made.
	Level::GetName() = "Test Yard";
	UnitySceneLoader::LoadScene("Hub");
	GameObjectManager::Instantiate<DirectionalLightPrefab>({}, {});
	GameObjectManager::CreateGameObject("Camera", { -650.0f, 1700.0f, 0.0f }, { 40.0f, 90.0f, 0.0f })->AddComponent<Camera>();

	world.Step(2);
	const Platform::Pixels withoutF2 = world.Draw();
	world.PressKey(VK_F2);
	// The key turns the drawing on at the hand-over; the lines it adds then are drawn a frame later.
	world.Step(3);
	const Platform::Pixels withF2 = world.Draw();

	struct Outline
	{
		const char* what;
		Rgba color;
		int leastPixels;
	};
	const Outline outlines[] = {
		{ "walk grid cells", ourCellGreen, 500 },
		{ "solid colliders", ourSolidWhite, 50 },
		{ "the portal's trigger", ourTriggerOrange, 20 },
	};
	for (const Outline& outline : outlines)
	{
		EXPECT_EQ(CountNear(withoutF2, outline.color), 0) << outline.what;
		EXPECT_GE(CountNear(withF2, outline.color), outline.leastPixels) << outline.what;
	}
	EXPECT_TRUE(MatchesReference(withF2, "loaded_level_f2", outputFolder));
	Grid::Unload();
}
