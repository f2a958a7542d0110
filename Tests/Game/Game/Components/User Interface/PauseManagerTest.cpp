#include "../Level Objects/PortalFixture.h"
#include "AssertionCatcher.h"
#include "SteppedWorld.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/Double Buffered Rendering/WindowManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/Level Objects/PortalLevelPrefab.h"
#include "Game/Game/Components/User Interface/PauseManager.h"
#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"
#include "Platform/Window/WinUser.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::InputFocusStack;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const char* const ourLayer = "Pause Menu";
	const char* const ourPopupLayer = "Ranged Attack Unlocked UI";
	const char* const ourScreens[] = { "Pause Menu", "Controls Menu", "Settings Menu" };
	const char* const ourLabels[] = { "Continue", "Controls", "Options", "Main Menu", "Quit" };

	enum class Input
	{
		Esc,
		Start,
		B,
		Continue,
		Controls,
		Options,
	};

	// The display counter of the cursor: shown from 0 up.
	int CursorCount()
	{
		ShowCursor(TRUE);
		return ShowCursor(FALSE);
	}

	int CountNamed(const std::string& aName)
	{
		int count = 0;
		for (Ptr<GameObject> object : GameObjectManager::GetGameObjects())
		{
			count += object->GetName() == aName ? 1 : 0;
		}
		return count;
	}
}

// The pause manager of the game scene, with a pad attached before it is built.
class PauseManagerTest : public testing::Test
{
protected:
	PauseManagerTest()
	{
		SceneManager::LoadScene("Game");
		myWorld.GetPad();
		myWorld.Step();
		GameObjectManager::Instantiate<PauseManagerPrefab>({ 0.0f, 0.0f, -10.0f }, {});
		Settle();
		myRunningCursor = CursorCount();
	}

	static Ptr<PauseManager> Manager()
	{
		return GameObjectManager::Find("Pause Manager")->GetComponent<PauseManager>();
	}

	// The name of the one screen shown, or "" when none is.
	static std::string ShownScreen()
	{
		std::string shown;
		Ptr<Transform> root = GameObjectManager::Find("Pause Manager")->GetTransform();
		for (const char* screen : ourScreens)
		{
			if (root->FindChild(screen)->GetGameObject()->IsActiveInHierarchy())
			{
				EXPECT_EQ(shown, "") << "two screens shown";
				shown = screen;
			}
		}
		return shown;
	}

	// Where the pause menu's button with that label stands: 50 pixels apart from 100 above the
	// middle of the window downwards.
	static Vector2f ButtonCentre(const std::string& aLabel)
	{
		float row = 0.0f;
		for (const char* label : ourLabels)
		{
			if (label == aLabel)
			{
				break;
			}
			row += 1.0f;
		}
		return { ourWidth * 0.5f, ourHeight * 0.5f + 100.0f - 50.0f * row };
	}

	// Over the button, pressed and let go; the mouse then rests off every element.
	void Click(const std::string& aLabel)
	{
		myWorld.MoveMouse(ButtonCentre(aLabel));
		myWorld.Step();
		myWorld.PressKey(VK_LBUTTON);
		myWorld.Step(2);
		myWorld.MoveMouse({ 1.0f, 1.0f });
	}

	void PressPad(const SDL_GameControllerButton aButton)
	{
		myWorld.GetPad().SetButton(aButton, true);
		myWorld.Step();
		myWorld.GetPad().SetButton(aButton, false);
	}

	void Give(const Input anInput)
	{
		switch (anInput)
		{
		case Input::Esc:
			myWorld.PressKey(VK_ESCAPE);
			myWorld.Step();
			return;
		case Input::Start:
			PressPad(SDL_CONTROLLER_BUTTON_START);
			return;
		case Input::B:
			PressPad(SDL_CONTROLLER_BUTTON_B);
			return;
		case Input::Continue:
			Click("Continue");
			return;
		case Input::Controls:
			Click("Controls");
			return;
		case Input::Options:
			Click("Options");
			return;
		}
	}

	// A step with no input, in which the cursor changes of the last one take effect and a layer
	// removed late goes; between two presses of the same key it lets the key up.
	void Settle() { myWorld.Step(); }

	void ExpectPaused(const bool aPaused)
	{
		EXPECT_EQ(Manager()->IsPaused(), aPaused);
		EXPECT_EQ(Vesk::Time::GetDeltaTime(), aPaused ? 0.0f : Vesk::Time::GetUnscaledDeltaTime());
		EXPECT_EQ(InputFocusStack::Contains(ourLayer), aPaused);
		EXPECT_EQ(CursorCount(), myRunningCursor + (aPaused ? 1 : 0)) << "the cursor shows while paused only";
	}

	static constexpr float ourWidth = 640.0f;
	static constexpr float ourHeight = 360.0f;
	SteppedWorld myWorld{ { .windowSize = { 640, 360 }, .emptyScenes = true } };
	int myRunningCursor = 0;
};

// Pause and Back from every screen, by key, pad and mouse: Pause always leaves a sub-screen for the
// pause menu and resumes from it; Back does the same but nothing while the game runs. While paused
// scaled time stands, the layer holds the input and the cursor shows; resuming undoes all three.
TEST_F(PauseManagerTest, MovesBetweenRunningAndItsScreens)
{
	struct Step
	{
		Input input;
		const char* shown;
	};
	const Step steps[] = {
		{ Input::B, "" },
		{ Input::Esc, "Pause Menu" },
		{ Input::Esc, "" },
		{ Input::Start, "Pause Menu" },
		{ Input::B, "" },
		{ Input::Start, "Pause Menu" },
		{ Input::Continue, "" },
		{ Input::Esc, "Pause Menu" },
		{ Input::Controls, "Controls Menu" },
		{ Input::Esc, "Pause Menu" },
		{ Input::Options, "Settings Menu" },
		{ Input::B, "Pause Menu" },
		{ Input::Controls, "Controls Menu" },
		{ Input::Start, "Pause Menu" },
		{ Input::Options, "Settings Menu" },
		{ Input::Start, "Pause Menu" },
		{ Input::Controls, "Controls Menu" },
		{ Input::B, "Pause Menu" },
		{ Input::Options, "Settings Menu" },
		{ Input::Esc, "Pause Menu" },
		{ Input::B, "" },
	};
	ExpectPaused(false);
	for (std::size_t index = 0; index < std::size(steps); ++index)
	{
		SCOPED_TRACE(testing::Message() << "step " << index);
		Give(steps[index].input);
		Settle();
		EXPECT_EQ(ShownScreen(), steps[index].shown);
		ExpectPaused(std::string(steps[index].shown) != "");
	}
}

// The press that resumes must not reach the player: the layer stays through that frame and goes in
// the next.
TEST_F(PauseManagerTest, TheLayerLeavesOneFrameAfterResuming)
{
	InputFocusStack::Push("Player", false, 0);
	for (const Input resume : { Input::Esc, Input::B, Input::Continue })
	{
		Give(Input::Esc);
		ASSERT_TRUE(Manager()->IsPaused());
		Settle();
		Give(resume);
		EXPECT_FALSE(Manager()->IsPaused());
		EXPECT_FALSE(InputFocusStack::HasFocus("Player"));
		Settle();
		EXPECT_TRUE(InputFocusStack::HasFocus("Player"));
	}
}

// The key that closes the ranged-attack popup is any key, Esc and Start included: while the popup
// holds the input, Pause does nothing. Any other layer on top, a dialogue's among them, leaves the
// game pausable.
TEST_F(PauseManagerTest, ThePopupHoldingTheInputKeepsPauseFromPausing)
{
	struct Case
	{
		const char* layer;
		bool passThrough;
		bool pauses;
	};
	const Case cases[] = {
		{ ourPopupLayer, true, false },
		{ ourPopupLayer, false, false },
		{ "Dialogue", false, true },
		{ "Player", false, true },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.layer);
		InputFocusStack::Push(testCase.layer, testCase.passThrough, 0);
		Give(Input::Esc);
		EXPECT_EQ(Manager()->IsPaused(), testCase.pauses);
		InputFocusStack::Remove(testCase.layer, 0);
		Manager()->Unpause();
		Settle();
	}
	InputFocusStack::Push(ourPopupLayer, true, 0);
	Give(Input::Start);
	EXPECT_FALSE(Manager()->IsPaused()) << "Start is Pause too";
}

// Main Menu and Quit fade first, on unscaled time, so they finish while paused. Main Menu hands the
// layer back and leaves the cursor shown for the menu.
TEST_F(PauseManagerTest, MainMenuFinishesWhilePausedAndLeavesTheCursorForTheMenu)
{
	Give(Input::Esc);
	Click("Main Menu");
	EXPECT_EQ(ShownScreen(), "Pause Menu") << "the menu stays under the fade";
	EXPECT_EQ(CountNamed("Screen Fade"), 1);
	int frame = 0;
	for (; frame < 40 && SceneManager::GetCurrentScene()->GetName() == "Game"; ++frame)
	{
		myWorld.Step();
	}
	EXPECT_EQ(SceneManager::GetCurrentScene()->GetName(), "Menu");
	EXPECT_GE(frame, 15) << "the scene changed before the screen was black";
	EXPECT_EQ(CountNamed("Pause Manager"), 0);
	Settle();
	EXPECT_FALSE(InputFocusStack::Contains(ourLayer));
	EXPECT_EQ(CursorCount(), myRunningCursor + 1) << "the menu is used with the mouse";
}

// Here no frame loop runs, so the game's end shows as the refusal of its absent owner: it comes only
// once the fade is black, although scaled time stands.
TEST_F(PauseManagerTest, QuitEndsTheGameOnlyAfterItsFade)
{
	Give(Input::Esc);
	Click("Quit");
	int frame = 0;
	bool ended = false;
	for (; frame < 40 && !ended; ++frame)
	{
		try
		{
			myWorld.Step();
		}
		catch (const AssertionFailure& failure)
		{
			EXPECT_NE(failure.GetFile().find("ThreadManager"), std::string::npos) << failure.GetExpression();
			ended = true;
		}
	}
	EXPECT_TRUE(ended);
	EXPECT_GE(frame, 15) << "the game ended before the screen was black";
}

// A new window size rebuilds the manager for it, still paused, on the options; its old self is gone
// after the sweep and no longer hears a resize. The time never runs, and the layer and the cursor are
// held once throughout.
TEST_F(PauseManagerTest, AResizeWhilePausedRebuildsItPausedOnTheOptions)
{
	Give(Input::Esc);
	Give(Input::Controls);
	for (const Vesk::PixelSize size : { Vesk::PixelSize{ 854, 480 }, Vesk::PixelSize{ 640, 360 } })
	{
		SCOPED_TRACE(size.width);
		WindowManager::SetWindowedSize(size.width, size.height);
		WindowManager::GetResizeListeners().Raise();
		EXPECT_EQ(Vesk::Time::GetDeltaTime(), 0.0f);
		EXPECT_EQ(CountNamed("Pause Manager Old"), 1);
		Settle();
		EXPECT_EQ(CountNamed("Pause Manager Old"), 0);
		EXPECT_EQ(CountNamed("Pause Manager"), 1);
		EXPECT_EQ(ShownScreen(), "Settings Menu");
		ExpectPaused(true);
		const Vector3f panel = GameObjectManager::Find("Pause Manager")->GetTransform()->FindChild("Pause Menu")
			->FindChild("Panel")->GetLocalPosition();
		EXPECT_EQ(panel, Vector3f(static_cast<float>(size.width) * 0.5f, static_cast<float>(size.height) * 0.5f, 0.0f));
	}
	Give(Input::Esc);
	Settle();
	Give(Input::Esc);
	Settle();
	ExpectPaused(false);
}

// A resize while the game runs pauses it on the options too.
TEST_F(PauseManagerTest, AResizeWhileRunningPausesOnTheOptions)
{
	WindowManager::GetResizeListeners().Raise();
	Settle();
	EXPECT_EQ(ShownScreen(), "Settings Menu");
	ExpectPaused(true);
	Give(Input::B);
	Settle();
	Give(Input::B);
	Settle();
	ExpectPaused(false);
}

class PauseDuringAPortalFadeTest : public PortalFixture
{
};

// A portal's fade runs on unscaled time, so it finishes under a pause begun during it and the scene
// changes while paused. The next scene must not inherit the pause's layer nor its cursor: its player
// moves at once.
TEST_F(PauseDuringAPortalFadeTest, TheNextSceneStartsWithThePlayerInControl)
{
	GameObjectManager::Instantiate<PauseManagerPrefab>({ 0.0f, 0.0f, -10.0f }, {});
	myWorld.Step();
	const int runningCursor = CursorCount();
	const Vector3f doorway(0.0f, ourFloorTop, 600.0f);
	Ptr<PortalLevelPrefab> portal = GameObjectManager::Instantiate<PortalLevelPrefab>(doorway, {});
	AddPortalColliders(*portal.Raw());
	portal->GetComponent<LevelPortal>()->SetDestination("Level 1", 0);
	StandPlayerAt(doorway);
	for (int frame = 0; frame < 5 && FadeCount() == 0; ++frame)
	{
		myWorld.Step();
	}
	ASSERT_EQ(FadeCount(), 1);
	myWorld.PressKey(VK_ESCAPE);
	myWorld.Step();
	ASSERT_TRUE(GameObjectManager::Find("Pause Manager")->GetComponent<PauseManager>()->IsPaused());
	EXPECT_FALSE(Player::HasInputFocus());

	for (int frame = 0; frame < 60 && SceneName() != "Game"; ++frame)
	{
		myWorld.Step();
	}
	ASSERT_EQ(SceneName(), "Game");
	myWorld.Step();
	EXPECT_TRUE(GameObjectManager::Find("Pause Manager").Expired());
	EXPECT_FALSE(InputFocusStack::Contains(ourLayer));
	EXPECT_TRUE(Player::HasInputFocus());
	EXPECT_EQ(CursorCount(), runningCursor);
}
