/*
 * Builds the main menu prefab in a stepped world with empty scenes and checks the objects it
 * makes: first their order, then where title and tint land for several window sizes. Each case
 * gets a world of its own, and the children are looked up by name through their transforms, so the
 * names are part of what is tested.
 */
#include "SteppedWorld.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MainMenuPrefab.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// Needs a direct hit on the name: the child found is used at once, without an Expired check.
	Ptr<Image> ChildImage(Ptr<GameObject>& aMenu, const std::string& aName)
	{
		return aMenu->GetTransform()->FindChild(aName)->GetGameObject()->GetComponent<Image>();
	}
}

// The tint first, so that it is drawn first, then the title, then the six buttons from the top.
TEST(MainMenuPrefabTest, BuildsTheTintTheTitleAndTheSixButtonsInOrder)
{
	SteppedWorld world({ .emptyScenes = true });
	Ptr<Transform> menu = GameObjectManager::Instantiate<MainMenuPrefab>({}, {})->GetTransform();
	const std::vector<std::string> children = { "Tint", "Title", "Play Button", "Level Select Button", "Controls Button",
		"Options Button", "Credits Button", "Quit Button" };
	EXPECT_EQ(menu->GetGameObject()->GetName(), "Main Menu");
	// Asserted, not just expected, because the loop below runs to the menu's own child count and
	// would index past the end of the names if there were more.
	ASSERT_EQ(menu->GetChildCount(), static_cast<int>(children.size()));
	for (int index = 0; index < menu->GetChildCount(); ++index)
	{
		EXPECT_EQ(menu->GetChild(index)->GetGameObject()->GetName(), children[index]);
	}
}

// The title stands at seven tenths of the height, at half its pixel size times the menu scale; the
// tint covers the window in the colour of the scene the menu is built in.
TEST(MainMenuPrefabTest, PlacesTheTitleAndTakesTheTintOfItsScene)
{
	struct Case
	{
		const char* scene;
		Vesk::PixelSize window;
		Vector3f title;
		float titleScale;
		const char* tintKey;
	};
	// Title scale is half the menu scale: 720 / 1080 = 2/3 gives 1/3, 480 lines stop at the lower
	// limit 0.5 and give 0.25, 2160 stop at 1 and give 0.5. Heights follow as 0.7 * 720 = 504.
	const Case cases[] = {
		{ "Menu", { 1280, 720 }, { 640.0f, 504.0f, 0.0f }, 1.0f / 3.0f, "UI/MenuTint" },
		{ "Menu", { 854, 480 }, { 427.0f, 336.0f, 0.0f }, 0.25f, "UI/MenuTint" },
		{ "Game", { 3840, 2160 }, { 1920.0f, 1512.0f, 0.0f }, 0.5f, "UI/GameTint" },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(std::string(testCase.scene) + " at " + std::to_string(testCase.window.height));
		SteppedWorld world({ .windowSize = testCase.window, .emptyScenes = true });
		// The scene has to be loaded and stepped before the menu is built, since the tint depends
		// on the scene current at that moment.
		SceneManager::LoadScene(testCase.scene);
		world.Step();
		Ptr<GameObject> menu = GameObjectManager::Instantiate<MainMenuPrefab>({}, {}).StaticCast<GameObject>();
		const Vector2f window(static_cast<float>(testCase.window.width), static_cast<float>(testCase.window.height));

		Ptr<Image> title = ChildImage(menu, "Title");
		EXPECT_EQ(title->GetTransform()->GetWorldPosition(), testCase.title);
		EXPECT_FLOAT_EQ(title->GetScale(), testCase.titleScale);
		EXPECT_EQ(title->GetDrawnSize(), title->GetNativeSize() * testCase.titleScale);

		Ptr<Image> tint = ChildImage(menu, "Tint");
		EXPECT_EQ(tint->GetTransform()->GetWorldPosition(), Vector3f(window.x * 0.5f, window.y * 0.5f, 0.0f));
		EXPECT_EQ(tint->GetDrawnSize(), window);
		// Read from the game's data, so a new tint there needs no change here.
		const CommonUtilities::Color expected = ReadColorFromJson("Json/Data/Game", testCase.tintKey);
		EXPECT_EQ(tint->GetColor().a, expected.a);
		EXPECT_EQ(tint->GetColor().r, expected.r);
	}
}
