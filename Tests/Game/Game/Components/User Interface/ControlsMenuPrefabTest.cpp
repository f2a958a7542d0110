/*
 * Builds the controls and credits screens from their prefabs and checks the layout, tint, title
 * and picture of the result. The helpers find a screen's parts by child name, so those names are
 * part of what the tests rely on. Each test makes its own stepped world before building, because
 * the window size, the current scene and the texture manager all shape the screen. Expected tints
 * are read from the game's JSON data and expected picture sizes from the loaded texture, so
 * changing either needs no edit here.
 */
#include "ColorExpectations.h"
#include "SteppedWorld.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/ControlsMenuPrefab.h"
#include "Game/Game/Components/User Interface/CreditsMenuPrefab.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/ReadColorFromJson.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <string>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// A missing child fails the test by name and gives back an empty pointer; the failure doesn't
	// stop the caller, which goes on with that pointer.
	template <typename T>
	Ptr<T> Child(Ptr<GameObject> aScreen, const std::string& aName)
	{
		Ptr<Transform> child = aScreen->GetTransform()->FindChild(aName);
		EXPECT_FALSE(child.Expired()) << aName;
		return child.Expired() ? Ptr<T>() : child->GetGameObject()->GetComponent<T>();
	}

	// Expects the child to exist, as it looks it up without a check of its own.
	Vector3f PositionOf(Ptr<GameObject> aScreen, const std::string& aName)
	{
		return aScreen->GetTransform()->FindChild(aName)->GetWorldPosition();
	}

	// Being a plain function per prefab type, it can be called directly or have its address stored
	// in a table of cases.
	template <typename TPrefab>
	Ptr<GameObject> Build()
	{
		return GameObjectManager::Instantiate<TPrefab>({}, {}).template StaticCast<GameObject>();
	}
}

// The title keeps its size on every window; the picture is half its pixel size from 1080 lines up
// and shrinks with fewer lines. The tint covers the window.
TEST(ControlsMenuPrefabTest, LaysTheScreenOutForTheWindow)
{
	struct Case
	{
		Vesk::PixelSize window;
		Vector3f title;
		Vector3f image;
		float scale;
	};
	// Titles sit at 85% of the window's height and pictures at 45%, both centred across: for 1080
	// lines, 918 and 486. Scale is 0.5 from 1080 lines up, so 2160 lines keep 0.5, while 720 lines
	// give 0.5 * 720 / 1080 = 1/3.
	const Case cases[] = {
		{ { 1920, 1080 }, { 960.0f, 918.0f, 0.0f }, { 960.0f, 486.0f, 0.0f }, 0.5f },
		{ { 3840, 2160 }, { 1920.0f, 1836.0f, 0.0f }, { 1920.0f, 972.0f, 0.0f }, 0.5f },
		{ { 1280, 720 }, { 640.0f, 612.0f, 0.0f }, { 640.0f, 324.0f, 0.0f }, 1.0f / 3.0f },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.window.height);
		// A new world for each case, since the window size is given when the world is made.
		SteppedWorld world({ .windowSize = testCase.window, .emptyScenes = true });
		Ptr<GameObject> screen = Build<ControlsMenuPrefab>();
		const Vector2f window(static_cast<float>(testCase.window.width), static_cast<float>(testCase.window.height));

		EXPECT_EQ(screen->GetName(), "Controls Menu");
		EXPECT_EQ(PositionOf(screen, "Tint"), Vector3f(window.x * 0.5f, window.y * 0.5f, 0.0f));
		EXPECT_EQ(Child<Image>(screen, "Tint")->GetDrawnSize(), window);
		EXPECT_EQ(PositionOf(screen, "Title"), testCase.title);
		Ptr<Text> title = Child<Text>(screen, "Title");
		EXPECT_EQ(title->GetText(), "Controls");
		EXPECT_EQ(title->GetFontPath(), "Fonts/Bremen Regular.ttf");
		EXPECT_EQ(title->GetFontSize(), 50u);
		EXPECT_EQ(title->GetPivot(), Vector2f(0.5f, 0.5f));
		EXPECT_EQ(PositionOf(screen, "Image"), testCase.image);
		Ptr<Image> image = Child<Image>(screen, "Image");
		EXPECT_FLOAT_EQ(image->GetScale(), testCase.scale);
		EXPECT_EQ(image->GetDrawnSize(), image->GetNativeSize() * testCase.scale);
	}
}

// The same screen, built by the main menu or by the pause menu over the game, takes the tint of the
// scene it is built in.
TEST(ControlsMenuPrefabTest, TakesTheTintOfTheSceneItIsBuiltIn)
{
	SteppedWorld world({ .windowSize = { 320, 180 }, .emptyScenes = true });
	const CommonUtilities::Color menuTint = ReadColorFromJson("Json/Data/Game", "UI/MenuTint");
	const CommonUtilities::Color gameTint = ReadColorFromJson("Json/Data/Game", "UI/GameTint");
	// Only alpha is compared. Were it equal, picking the wrong tint could go unnoticed below, so
	// the test stops here instead.
	ASSERT_NE(menuTint.a, gameTint.a) << "the test needs two tints it can tell apart";
	for (const char* scene : { "Menu", "Game", "Preroll" })
	{
		SCOPED_TRACE(scene);
		SceneManager::LoadScene(scene);
		world.Step();
		// Only "Menu" takes the menu tint; "Preroll" stands for a scene that is neither menu nor
		// game and is expected to fall to the game tint.
		ExpectColor(Child<Image>(Build<ControlsMenuPrefab>(), "Tint")->GetColor(),
			std::string(scene) == "Menu" ? menuTint : gameTint);
	}
}

// The two screens differ only in their names, titles and pictures.
TEST(ControlsMenuPrefabTest, ControlsAndCreditsShowTheirOwnPictures)
{
	struct Case
	{
		Ptr<GameObject> (*build)();
		std::string name;
		std::string title;
		std::string sprite;
	};
	const Case cases[] = {
		{ &Build<ControlsMenuPrefab>, "Controls Menu", "Controls", "Sprites/UI_controls.dds" },
		{ &Build<CreditsMenuPrefab>, "Credits Menu", "Credits", "Sprites/UI_credits.dds" },
	};
	// Both screens live in this one world. Their children share names, but each lookup starts from
	// its own screen, so they don't mix.
	SteppedWorld world({ .windowSize = { 320, 180 }, .emptyScenes = true });
	Vesk::TextureManager& textures = *Vesk::Engine::GetInstance()->GetTextureManager();
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Ptr<GameObject> screen = testCase.build();
		EXPECT_EQ(screen->GetName(), testCase.name);
		EXPECT_EQ(Child<Text>(screen, "Title")->GetText(), testCase.title);
		Ptr<Image> image = Child<Image>(screen, "Image");
		// Asks the manager for the expected path and compares the result with the image's texture,
		// which shows the right picture was loaded and not just one of the right size.
		EXPECT_EQ(image->GetTexture(), textures.GetTexture(testCase.sprite, true, false));
		const Vesk::PixelSize pixels = image->GetTexture()->CalculateTextureSize();
		EXPECT_EQ(image->GetNativeSize(), Vector2f(static_cast<float>(pixels.width), static_cast<float>(pixels.height)));
	}
}
