#include "ReferencePicture.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/BoxCollider.h"
#include "Game/Engine/Components/Camera.h"
#include "Game/Engine/Components/SphereCollider.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Platform/Window/WinMessages.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>

// F2 in the running world draws every collider: a solid box in white, a trigger sphere in orange,
// seen from above and in front.
TEST(ColliderPictures, F2DrawsSolidCollidersWhiteAndTriggersOrange)
{
	const std::filesystem::path outputFolder = std::filesystem::current_path();
	SteppedWorld world({ .delta = 1.0f / 30.0f, .windowSize = { 320, 180 }, .emptyScenes = true });
	GameObjectManager::CreateGameObject("Camera", { 0.0f, 250.0f, -550.0f }, { 20.0f, 0.0f, 0.0f })->AddComponent<Camera>();
	Ptr<BoxCollider> box = GameObjectManager::CreateGameObject("Box", { -170.0f, 0.0f, 0.0f }, {})->AddComponent<BoxCollider>();
	box->SetSize({ 200.0f, 120.0f, 160.0f });
	box->UpdateBounds();
	Ptr<SphereCollider> sphere =
		GameObjectManager::CreateGameObject("Trigger", { 170.0f, 0.0f, 0.0f }, {})->AddComponent<SphereCollider>();
	sphere->SetRadius(100.0f);
	sphere->SetTrigger(true);

	world.Step();
	const Platform::Pixels withoutF2 = world.Draw();
	world.PressKey(VK_F2);
	// The key turns the drawing on at the hand-over; the shapes it adds then are drawn a frame later.
	world.Step(3);
	const Platform::Pixels withF2 = world.Draw();

	for (std::uint32_t y = 0; y < withoutF2.height; y += 4)
	{
		for (std::uint32_t x = 0; x < withoutF2.width; x += 4)
		{
			ASSERT_TRUE(PixelNear(withoutF2, x, y, PixelAt(withoutF2, 0, 0), 0)) << "nothing is drawn without F2";
		}
	}
	EXPECT_TRUE(MatchesReference(withF2, "colliders_f2", outputFolder));
}
