#include "FrameStep.h"
#include "MirroredFolder.h"
#include "SceneContents.h"
#include "SteppedWorld.h"

#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Camera2D.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/Level Flow/ScreenFade.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuManager.h"
#include "Game/Game/Components/User Interface/Text.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

using CommonUtilities::Color;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	// At 720 lines the menu is two thirds of its full size.
	const Vector3f ourPlayPosition(640.0f, 360.0f - 100.0f / 3.0f, 0.0f);
	const Color ourBackdrop(40, 38, 37, 255);

	void ExpectColorNear(const Color& anActual, const Color& anExpected)
	{
		EXPECT_NEAR(anActual.r, anExpected.r, 1e-6f);
		EXPECT_NEAR(anActual.g, anExpected.g, 1e-6f);
		EXPECT_NEAR(anActual.b, anExpected.b, 1e-6f);
		EXPECT_NEAR(anActual.a, anExpected.a, 1e-6f);
	}

	float Lightness(const Color& aColor)
	{
		return 0.2126f * aColor.r + 0.7152f * aColor.g + 0.0722f * aColor.b;
	}

	Color Over(const Color& aTop, const Color& aBottom)
	{
		const auto mix = [&aTop](const float anUpper, const float aLower) { return anUpper * aTop.a + aLower * (1.0f - aTop.a); };
		return Color(mix(aTop.r, aBottom.r), mix(aTop.g, aBottom.g), mix(aTop.b, aBottom.b), 1.0f);
	}
}

class MenuSceneTest : public testing::Test
{
protected:
	static std::string SceneName() { return SceneManager::GetCurrentScene()->GetName(); }

	static GameObject& PlayerObject() { return *Player::GetInstance()->GetGameObject().Raw(); }

	static Ptr<Button> PlayButton() { return GameObjectManager::Find("Play Button")->GetComponent<Button>(); }

	// The logos skipped with Esc.
	void EnterMenu()
	{
		myWorld.Step();
		myWorld.PressKey(VK_ESCAPE);
		myWorld.Step(2);
		ASSERT_EQ(SceneName(), "Menu");
	}

	void Enter(const char* aScene)
	{
		SceneManager::LoadScene(aScene);
		myWorld.Step();
		ASSERT_EQ(SceneName(), aScene);
	}

	void Click(const Vector3f& aPosition)
	{
		myWorld.MoveMouse({ aPosition.x, aPosition.y });
		myWorld.Step();
		myWorld.HoldKey(VK_LBUTTON);
		myWorld.Step();
		myWorld.ReleaseKey(VK_LBUTTON);
		myWorld.Step();
	}

	SteppedWorld myWorld{ { .delta = ourFrameStep, .windowSize = { 1280, 720 } } };
};

// The player first, then the 2D camera, the menu over its backdrop starting with the main menu, and
// last the fade in from the backdrop that the logos end on.
TEST_F(MenuSceneTest, BuildsThePlayerTheMenuAndTheFadeInOrder)
{
	EnterMenu();
	std::vector<BuiltObject> contents = SceneContents();
	ASSERT_FALSE(contents.empty());
	EXPECT_EQ(contents.front().name, "Player");
	const std::vector<BuiltObject> expected = { Built<Camera2D>("Camera UI"), Built<MenuManager>("Menu Manager"),
		Built<Image>("Menu Background"), Built<>("Main Menu") };
	const auto camera = std::find(contents.begin(), contents.end(), expected.front());
	ASSERT_GE(contents.end() - camera, static_cast<std::ptrdiff_t>(expected.size()));
	EXPECT_EQ(std::vector<BuiltObject>(camera, camera + static_cast<std::ptrdiff_t>(expected.size())), expected);
	EXPECT_EQ(contents.back(), (Built<ScreenFade, Image>("Screen Fade")));

	Ptr<GameObject> background = GameObjectManager::Find("Menu Background");
	EXPECT_EQ(background->GetTransform()->GetWorldPosition(), Vector3f(640.0f, 360.0f, 10.0f));
	EXPECT_EQ(background->GetComponent<Image>()->GetDrawnSize(), Vector2f(1280.0f, 720.0f));
	ExpectColorNear(background->GetComponent<Image>()->GetColor(), ourBackdrop);
	EXPECT_EQ(PlayButton()->GetTransform()->GetWorldPosition(), ourPlayPosition);

	Ptr<Image> fade = GameObjectManager::Find("Screen Fade")->GetComponent<Image>();
	ExpectColorNear(fade->GetColor(), ourBackdrop);
	myWorld.Step(15);
	EXPECT_GT(fade->GetColor().a, 0.2f);
	EXPECT_LT(fade->GetColor().a, 0.8f);
	myWorld.Step(20);
	EXPECT_TRUE(fade.Expired()) << "the fade is over after a second";
}

// The label is dark at rest, white under the mouse and teal while held down, and reads in each
// state on the menu's tint laid over its backdrop.
TEST_F(MenuSceneTest, ThePlayLabelFollowsTheButtonsState)
{
	EnterMenu();
	Ptr<Button> play = PlayButton();
	const Color colors[] = { Color(12, 19, 17, 255), Color(255, 255, 255, 255), Color(120, 190, 170, 255) };
	Ptr<Transform> tint = GameObjectManager::Find("Main Menu")->GetTransform()->FindChild("Tint");
	const Color background = Over(tint->GetGameObject()->GetComponent<Image>()->GetColor(),
		GameObjectManager::Find("Menu Background")->GetComponent<Image>()->GetColor());
	for (std::uint32_t state = 0; state < 3; ++state)
	{
		ExpectColorNear(play->GetTextStyle(state).color, colors[state]);
		EXPECT_GT(std::abs(Lightness(colors[state]) - Lightness(background)), 0.1f) << "the label reads in state " << state;
	}
	EXPECT_EQ(play->GetState(), 0u);
	myWorld.MoveMouse({ ourPlayPosition.x, ourPlayPosition.y });
	myWorld.Step();
	EXPECT_EQ(play->GetState(), 1u);
	myWorld.HoldKey(VK_LBUTTON);
	myWorld.Step();
	EXPECT_EQ(play->GetState(), 2u);
}

// A click on Play fades to black in 0.3 s, then the game scene runs the hub with the player shown at
// its portal 0 and the cursor hidden.
TEST_F(MenuSceneTest, PlayFadesToBlackThenStartsTheGame)
{
	EnterMenu();
	myWorld.Step(40);
	Click(ourPlayPosition);
	Ptr<GameObject> fadeObject = GameObjectManager::Find("Screen Fade");
	ASSERT_FALSE(fadeObject.Expired());
	ExpectColorNear(fadeObject->GetComponent<Image>()->GetColor(), Color(0.0f, 0.0f, 0.0f, 0.0f));
	myWorld.Step(9);
	EXPECT_EQ(SceneName(), "Menu") << "not before the fade is over";
	myWorld.Step(4);
	ASSERT_EQ(SceneName(), "Game");
	EXPECT_EQ(NextLevelName, "Hub");
	EXPECT_EQ(ReturnPortalIndex, 0u);
	EXPECT_EQ(Level::GetName(), "Hub");
	myWorld.Step();
	EXPECT_FALSE(SDL_ShowCursor(SDL_QUERY) == SDL_ENABLE);
	myWorld.Step(30);
	EXPECT_TRUE(PlayerObject().IsActiveInHierarchy());
}

// A hub document that fails its check keeps the menu: Play reports it and starts no fade.
TEST(MenuSceneDamagedHubTest, PlayIsRefusedWithTheDocumentsFault)
{
	const MirroredFolder data(TARNWICK_DATA_DIR);
	data.Replace("Json/Scenes/Hub.json", R"({"gameObjects": {}})");
	SteppedWorld world({ .delta = ourFrameStep, .windowSize = { 1280, 720 }, .dataFolder = data.GetPath() });
	world.PressKey(VK_ESCAPE);
	world.Step(40);
	ASSERT_EQ(SceneManager::GetCurrentScene()->GetName(), "Menu");

	testing::internal::CaptureStderr();
	world.MoveMouse({ ourPlayPosition.x, ourPlayPosition.y });
	world.Step();
	world.PressKey(VK_LBUTTON);
	world.Step(20);
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_NE(errors.find("Json/Scenes/Hub.json"), std::string::npos) << errors;
	EXPECT_TRUE(GameObjectManager::Find("Screen Fade").Expired());
	EXPECT_EQ(SceneManager::GetCurrentScene()->GetName(), "Menu");
}

// With a pad the Play button starts selected, and A plays; without one nothing is selected.
TEST_F(MenuSceneTest, APadFindsPlaySelected)
{
	myWorld.GetPad();
	EnterMenu();
	EXPECT_TRUE(PlayButton()->IsSelected());
	myWorld.GetPad().SetButton(SDL_CONTROLLER_BUTTON_A, true);
	myWorld.Step();
	myWorld.GetPad().SetButton(SDL_CONTROLLER_BUTTON_A, false);
	myWorld.Step(15);
	EXPECT_EQ(SceneName(), "Game");
}

TEST_F(MenuSceneTest, WithoutAPadNothingStartsSelected)
{
	EnterMenu();
	EXPECT_FALSE(PlayButton()->IsSelected());
}

// The player is made once, on the first visit; later visits hide the same player, its statistics
// kept. Leaving a paused game for the menu lets time run again.
TEST_F(MenuSceneTest, KeepsTheOnePlayerAndRestartsTime)
{
	EnterMenu();
	GameObject* const player = &PlayerObject();
	EXPECT_FALSE(player->IsActiveInHierarchy());
	Enter("Game");
	myWorld.Step(30);
	ASSERT_TRUE(player->IsActiveInHierarchy());
	Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Currency) = 1234;
	Vesk::Time::SetTimeScale("Pause", 0.0f);
	Vesk::Time::SetGlobalTimeScale(0.5f);

	Enter("Menu");
	EXPECT_EQ(&PlayerObject(), player);
	EXPECT_FALSE(player->IsActiveInHierarchy());
	EXPECT_EQ(Player::GetInstance()->GetStats()->GetBlackboard().Get<int>(PlayerStatsKey::Currency), 1234);
	myWorld.Step();
	EXPECT_EQ(Vesk::Time::GetDeltaTime(), Vesk::Time::GetUnscaledDeltaTime());
	EXPECT_GT(Vesk::Time::GetDeltaTime(), 0.0f);
}
