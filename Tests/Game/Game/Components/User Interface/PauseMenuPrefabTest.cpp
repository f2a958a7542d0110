/*
 * Builds the pause menu in a small and a large window and checks that its children come in a fixed
 * order, with positions tied to the window's middle and height. Only the veil grows with the
 * window; the panel, the font and the buttons keep their pixel sizes. Children are reached by
 * index, so reordering them in the prefab breaks these checks.
 */
#include "SteppedWorld.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/PauseManager.h"
#include "Game/Game/Components/User Interface/PauseMenuPrefab.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <string>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

// The menu keeps its pixel sizes on every window: the dark veil over the whole game behind it, the
// panel at its texture's size in the middle, the title near the top and the five buttons, 220 by 40,
// from 100 above the middle downwards in steps of 50.
TEST(PauseMenuPrefabTest, LaysTheMenuOutInFixedPixels)
{
	// In the order of the button children, which is also top to bottom.
	const char* const labels[] = { "Continue", "Controls", "Options", "Main Menu", "Quit" };
	for (const Vesk::PixelSize window : { Vesk::PixelSize{ 854, 480 }, Vesk::PixelSize{ 1920, 1080 } })
	{
		SCOPED_TRACE(window.height);
		SteppedWorld world({ .windowSize = window, .emptyScenes = true });
		SceneManager::LoadScene("Game");
		world.Step();
		GameObjectManager::CreateGameObject("Pause Manager", {}, {})->AddComponent<PauseManager>();
		GameObjectManager::Instantiate<PauseMenuPrefab>({}, {});
		const float w = static_cast<float>(window.width);
		const float h = static_cast<float>(window.height);
		Ptr<Transform> menu = GameObjectManager::Find("Pause Menu")->GetTransform();
		// Veil, panel, title and five buttons make 8. Fatal, because the checks below index up to
		// child 7.
		ASSERT_EQ(menu->GetChildCount(), 8);
		const auto child = [&menu](const int anIndex) { return menu->GetChild(anIndex)->GetGameObject(); };

		EXPECT_EQ(child(0)->GetName(), "Tint");
		// The depth of 10, against 0 for the rest, sets the veil apart from the panel and buttons
		// it lies behind.
		EXPECT_EQ(menu->GetChild(0)->GetLocalPosition(), Vector3f(w * 0.5f, h * 0.5f, 10.0f));
		Ptr<Image> tint = child(0)->GetComponent<Image>();
		EXPECT_EQ(tint->GetDrawnSize(), Vector2f(w, h));
		EXPECT_EQ(tint->GetColor().a, ReadColorFromJson("Json/Data/Game", "UI/GameTint").a);

		EXPECT_EQ(child(1)->GetName(), "Panel");
		EXPECT_EQ(menu->GetChild(1)->GetLocalPosition(), Vector3f(w * 0.5f, h * 0.5f, 0.0f));
		Ptr<Image> panel = child(1)->GetComponent<Image>();
		EXPECT_EQ(panel->GetTexture(), Vesk::Engine::GetInstance()->GetTextureManager()->GetTexture("Sprites/UI_BG_01.dds", true, false));
		EXPECT_EQ(panel->GetDrawnSize(), panel->GetNativeSize());

		EXPECT_EQ(child(2)->GetName(), "Title");
		// The title's height is a share of the window, not a fixed offset: 408 in a window 480
		// high and 918 in one 1080 high.
		EXPECT_EQ(menu->GetChild(2)->GetLocalPosition(), Vector3f(w * 0.5f, h * 0.85f, 0.0f));
		Ptr<Text> title = child(2)->GetComponent<Text>();
		EXPECT_EQ(title->GetText(), "Paused");
		EXPECT_EQ(title->GetFontPath(), "Fonts/Bremen Regular.ttf");
		EXPECT_EQ(title->GetFontSize(), 50u);
		EXPECT_EQ(title->GetPivot(), Vector2f(0.5f, 0.5f));

		for (int row = 0; row < 5; ++row)
		{
			SCOPED_TRACE(labels[row]);
			EXPECT_EQ(child(3 + row)->GetName(), "Button");
			// In a window 480 high the rows run from 340 down to 140.
			EXPECT_EQ(menu->GetChild(3 + row)->GetLocalPosition(),
				Vector3f(w * 0.5f, h * 0.5f + 100.0f - 50.0f * static_cast<float>(row), 0.0f));
			Ptr<Button> button = child(3 + row)->GetComponent<Button>();
			EXPECT_EQ(button->GetText()->GetText(), labels[row]);
			// The difference of the corners gives the size wherever the button stands.
			EXPECT_EQ(button->GetMax() - button->GetMin(), Vector2f(220.0f, 40.0f));
		}
	}
}
