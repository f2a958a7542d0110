#include "ColorExpectations.h"
#include "CurrentSceneName.h"
#include "SceneContents.h"
#include "SteppedWorld.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/loaders/TextureManager.h"
#include "Engine/brin/loaders/TextureResource.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/PrerollSequence.h"
#include "Game/Game/Components/User Interface/Image.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	bool SdlShowsTheCursor()
	{
		return SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE;
	}
}

// At start-up: the 2D camera, the sequence, and its three images centred on the window: a black
// background and two clear logos at their pixel sizes, the engine's shrunk on a window narrower
// than 1920 columns.
TEST(PrerollSceneTest, BuildsTheLogoShowCentredOnTheWindow)
{
	SteppedWorld world({ .windowSize = { 960, 540 } });
	// Built again: the stepped world sizes its window only after the start-up scene.
	SceneManager::LoadScene("Preroll");
	world.Step();
	ASSERT_EQ(SceneName(), "Preroll");
	const std::vector<BuiltObject> expected = { Built<Camera2D>("Camera UI"), Built<PrerollSequence>(""),
		Built<Image>(""), Built<Image>(""), Built<Image>("") };
	EXPECT_EQ(SceneContents(), expected);

	struct ImageCase
	{
		const char* what;
		const char* sprite;
		float scale;
		Color color;
	};
	const ImageCase cases[] = {
		{ "background", nullptr, 1.0f, Color(0.0f, 0.0f, 0.0f, 1.0f) },
		{ "engine logo", "Sprites/vesk_logo.dds", 0.5f, Color(1.0f, 1.0f, 1.0f, 0.0f) },
		{ "group logo", "Sprites/Logo/group_logo.dds", 1.0f, Color(1.0f, 1.0f, 1.0f, 0.0f) },
	};
	std::vector<Ptr<GameObject>> objects = GameObjectManager::GetGameObjects();
	ASSERT_EQ(objects.size(), expected.size());
	Vesk::TextureManager& textures = *Vesk::Engine::GetInstance()->GetTextureManager();
	for (std::size_t index = 0; index < std::size(cases); ++index)
	{
		const ImageCase& imageCase = cases[index];
		SCOPED_TRACE(imageCase.what);
		Ptr<GameObject>& object = objects[index + 2];
		EXPECT_EQ(object->GetTransform()->GetWorldPosition(), Vector3f(480.0f, 270.0f, 0.0f));
		Ptr<Image> image = object->GetComponent<Image>();
		ExpectColor(image->GetColor(), imageCase.color);
		EXPECT_FLOAT_EQ(image->GetScale(), imageCase.scale);
		EXPECT_EQ(image->GetPivot(), Vector2f(0.5f, 0.5f));
		if (imageCase.sprite == nullptr)
		{
			EXPECT_EQ(image->GetDrawnSize(), Vector2f(960.0f, 540.0f));
			continue;
		}
		EXPECT_EQ(image->GetTexture(), textures.GetTexture(imageCase.sprite, true, false));
		const Vesk::PixelSize pixels = image->GetTexture()->CalculateTextureSize();
		EXPECT_EQ(image->GetNativeSize(), Vector2f(static_cast<float>(pixels.width), static_cast<float>(pixels.height)));
	}
}

// The logos play without the cursor; it is back for the menu, also when the logos are skipped.
TEST(PrerollSceneTest, HidesTheCursorUntilTheMenu)
{
	SteppedWorld world({ .windowSize = { 320, 180 } });
	world.Step();
	EXPECT_FALSE(SdlShowsTheCursor());

	world.PressKey(VK_ESCAPE);
	world.Step(2);
	ASSERT_EQ(SceneName(), "Menu");
	world.Step();
	EXPECT_TRUE(SdlShowsTheCursor());
}

// The music starts with the logos and plays on into the menu.
TEST(PrerollSceneTest, StartsTheMusic)
{
	SteppedWorld world({ .windowSize = { 320, 180 } });
	world.Step();
	EXPECT_TRUE(AudioManager::IsMusicPlaying());
}
