#include "AssertionCatcher.h"
#include "CurrentSceneName.h"
#include "FrameStep.h"
#include "SteppedWorld.h"

#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Flow/NextLevel.h"
#include "Game/Game/Components/User Interface/Button.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/MenuManager.h"
#include "Platform/Window/WinUser.h"

#include <gtest/gtest.h>

#include <SDL.h>

#include <functional>
#include <optional>
#include <string>
#include <vector>

using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const std::vector<std::string> ourScreens = { "Main Menu", "Level Select Menu", "Controls Menu", "Settings Menu",
		"Credits Menu" };

	Ptr<MenuManager> FindManager()
	{
		Ptr<GameObject> object = GameObjectManager::Find("Menu Manager");
		return object.Expired() ? Ptr<MenuManager>() : object->GetComponent<MenuManager>();
	}

	// The one screen shown, or why there is not exactly one.
	std::string ShownScreen()
	{
		Ptr<MenuManager> manager = FindManager();
		if (manager.Expired())
		{
			return "no menu manager";
		}
		std::string shown;
		Ptr<Transform> root = manager->GetTransform();
		for (const std::string& screen : ourScreens)
		{
			Ptr<Transform> child = root->FindChild(screen);
			if (child.Expired())
			{
				return "no " + screen;
			}
			if (child->GetGameObject()->IsActiveInHierarchy())
			{
				shown += shown.empty() ? screen : " and " + screen;
			}
		}
		Ptr<GameObject> current = manager->GetCurrentMenu();
		if (current->GetName() != shown)
		{
			return shown + ", but the manager holds " + current->GetName();
		}
		return shown;
	}

	// The window's count of cursor showings less hidings: shown from 0 up.
	int CursorDisplayCount()
	{
		ShowCursor(TRUE);
		return ShowCursor(FALSE);
	}

	int CountObjects(const std::string& aName)
	{
		int count = 0;
		for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
		{
			count += object->GetName() == aName ? 1 : 0;
		}
		return count;
	}

	// The menu scene after the logos, with or without a pad, at 1280 x 720.
	class MenuWorld
	{
	public:
		explicit MenuWorld(const bool aPad = false)
		{
			myWorld.emplace(SteppedWorldOptions{ .delta = ourFrameStep, .windowSize = { 1280, 720 } });
			if (aPad)
			{
				myWorld->GetPad();
			}
			myWorld->Step();
			myWorld->PressKey(VK_ESCAPE);
			myWorld->Step(2);
			EXPECT_EQ(SceneName(), "Menu");
			// The menu's own fade in is over.
			myWorld->Step(35);
		}

		SteppedWorld& operator*() { return *myWorld; }
		SteppedWorld* operator->() { return &*myWorld; }

		// Pressed and released over the centre of the named button of the shown screen.
		void Click(const std::string& aButton)
		{
			Ptr<GameObject> button = GameObjectManager::Find(aButton);
			ASSERT_FALSE(button.Expired()) << aButton;
			const Vector3f centre = button->GetTransform()->GetWorldPosition();
			myWorld->MoveMouse({ centre.x, centre.y });
			myWorld->Step();
			myWorld->PressKey(VK_LBUTTON);
			myWorld->Step(2);
			myWorld->MoveMouse({ 1.0f, 1.0f });
		}

		void PressPad(const SDL_GameControllerButton aButton)
		{
			myWorld->GetPad().SetButton(aButton, true);
			myWorld->Step();
			myWorld->GetPad().SetButton(aButton, false);
			myWorld->Step();
		}

	private:
		std::optional<SteppedWorld> myWorld;
	};

	// Without a game loop to end, the end of the game shows as the loop's missing owner.
	bool EndsTheGame(const std::function<void()>& anInput)
	{
		try
		{
			anInput();
		}
		catch (const AssertionFailure& failure)
		{
			return failure.GetFile().ends_with("ThreadManager.cpp");
		}
		return false;
	}

	struct Way
	{
		const char* name;
		std::function<void(MenuWorld&)> take;
	};

	const Way ourWaysBack[] = {
		{ "Esc", [](MenuWorld& aWorld) { aWorld->PressKey(VK_ESCAPE); aWorld->Step(2); } },
		{ "Start", [](MenuWorld& aWorld) { aWorld.PressPad(SDL_CONTROLLER_BUTTON_START); } },
		{ "B", [](MenuWorld& aWorld) { aWorld.PressPad(SDL_CONTROLLER_BUTTON_B); } },
	};
}

// Every sub-screen is reached from its main menu button and left for the main menu by Pause or
// Back, never for an earlier screen.
TEST(MenuManagerTest, TheMainMenuButtonsOpenTheirScreensAndPauseOrBackReturns)
{
	const std::pair<const char*, const char*> buttons[] = {
		{ "Level Select Button", "Level Select Menu" },
		{ "Controls Button", "Controls Menu" },
		{ "Options Button", "Settings Menu" },
		{ "Credits Button", "Credits Menu" },
	};
	MenuWorld world(true);
	ASSERT_EQ(ShownScreen(), "Main Menu");
	for (const auto& [button, screen] : buttons)
	{
		for (const Way& way : ourWaysBack)
		{
			SCOPED_TRACE(std::string(button) + ", then " + way.name);
			world.Click(button);
			EXPECT_EQ(ShownScreen(), screen);
			way.take(world);
			EXPECT_EQ(ShownScreen(), "Main Menu");
		}
	}
	EXPECT_EQ(SceneName(), "Menu");
}

// With a pad the selection starts on Play; Down and A open the level select with its first place
// selected, and B brings the main menu back with the same button still selected.
TEST(MenuManagerTest, APadWalksTheMainMenuAndOpensAScreen)
{
	MenuWorld world(true);
	Ptr<Button> levelSelect = GameObjectManager::Find("Level Select Button")->GetComponent<Button>();
	EXPECT_TRUE(GameObjectManager::Find("Play Button")->GetComponent<Button>()->IsSelected());
	world.PressPad(SDL_CONTROLLER_BUTTON_DPAD_DOWN);
	EXPECT_TRUE(levelSelect->IsSelected());
	world.PressPad(SDL_CONTROLLER_BUTTON_A);
	EXPECT_EQ(ShownScreen(), "Level Select Menu");
	EXPECT_TRUE(GameObjectManager::Find("Hub Button")->GetComponent<Button>()->IsSelected());
	world.PressPad(SDL_CONTROLLER_BUTTON_B);
	EXPECT_EQ(ShownScreen(), "Main Menu");
	EXPECT_TRUE(levelSelect->IsSelected());
	EXPECT_EQ(SceneName(), "Menu");
}

// On the main menu Pause, Back and Quit end the game at once, without a fade.
TEST(MenuManagerTest, PauseBackAndQuitEndTheGameFromTheMainMenu)
{
	std::vector<Way> ways(std::begin(ourWaysBack), std::end(ourWaysBack));
	ways.push_back({ "Quit", [](MenuWorld& aWorld) { aWorld.Click("Quit Button"); } });
	for (const Way& way : ways)
	{
		SCOPED_TRACE(way.name);
		MenuWorld world(true);
		EXPECT_TRUE(EndsTheGame([&] { way.take(world); }));
		EXPECT_TRUE(GameObjectManager::Find("Screen Fade").Expired());
	}
}

// Play fades for 0.3 s with the cursor still shown, then hides it and builds the hub at portal 0,
// wherever the last level change left those values.
TEST(MenuManagerTest, PlayHidesTheCursorOnlyAfterTheFadeAndStartsTheHubAtPortalZero)
{
	MenuWorld world;
	NextLevelName = "Level 3";
	ReturnPortalIndex = 2;
	const int cursorInTheMenu = CursorDisplayCount();
	world.Click("Play Button");
	ASSERT_FALSE(GameObjectManager::Find("Screen Fade").Expired());
	world->Step(7);
	EXPECT_EQ(CursorDisplayCount(), cursorInTheMenu) << "shown while the fade runs";
	EXPECT_EQ(SceneName(), "Menu");
	world->Step(6);
	ASSERT_EQ(SceneName(), "Game");
	EXPECT_EQ(CursorDisplayCount(), cursorInTheMenu - 1);
	EXPECT_EQ(NextLevelName, "Hub");
	EXPECT_EQ(ReturnPortalIndex, 0u);
	EXPECT_EQ(Level::GetName(), "Hub");
}

// Two clicks within the fade make two fades; the second one's load finds the game scene and loads
// it again, which is harmless.
TEST(MenuManagerTest, TwoClicksOnPlayWithinTheFadeStillReachTheHub)
{
	MenuWorld world;
	world.Click("Play Button");
	world.Click("Play Button");
	EXPECT_EQ(CountObjects("Screen Fade"), 2);
	world->Step(30);
	ASSERT_EQ(SceneName(), "Game");
	EXPECT_EQ(Level::GetName(), "Hub");
}

// A change of size on any screen rebuilds the whole menu for the new size, on the options; the old
// menu, renamed, is gone after the next sweep and no longer hears changes of size: each later change
// makes exactly one new menu.
TEST(MenuManagerTest, AChangeOfSizeRebuildsTheMenuOnTheOptions)
{
	const std::pair<const char*, Vesk::PixelSize> cases[] = {
		{ nullptr, { 854, 480 } },
		{ "Level Select Button", { 1024, 768 } },
		{ "Controls Button", { 1920, 1080 } },
		{ "Options Button", { 1280, 720 } },
		{ "Credits Button", { 640, 360 } },
	};
	MenuWorld world;
	for (const auto& [button, size] : cases)
	{
		SCOPED_TRACE(button == nullptr ? "Main Menu" : button);
		if (ShownScreen() != "Main Menu")
		{
			world->PressKey(VK_ESCAPE);
			world->Step(2);
		}
		if (button != nullptr)
		{
			world.Click(button);
		}
		WindowManager::SetWindowedSize(size.width, size.height);
		WindowManager::GetResizeListeners().Raise();
		EXPECT_EQ(CountObjects("Menu Manager Old"), 1);
		world->Step();
		EXPECT_EQ(CountObjects("Menu Manager Old"), 0);
		EXPECT_EQ(CountObjects("Menu Manager"), 1);
		EXPECT_EQ(ShownScreen(), "Settings Menu");
		const Vector2f window(static_cast<float>(size.width), static_cast<float>(size.height));
		Ptr<GameObject> background = GameObjectManager::Find("Menu Background");
		EXPECT_EQ(background->GetTransform()->GetWorldPosition(), Vector3f(window.x * 0.5f, window.y * 0.5f, 10.0f));
		EXPECT_EQ(background->GetComponent<Image>()->GetDrawnSize(), window);
	}
}
