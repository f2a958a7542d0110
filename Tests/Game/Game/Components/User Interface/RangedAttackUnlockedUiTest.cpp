#include "../Characters/PlayerFixture.h"

#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/PauseManager.h"
#include "Game/Game/Components/User Interface/PauseManagerPrefab.h"
#include "Game/Game/Components/User Interface/RangedAttackUnlockedUiPrefab.h"
#include "Platform/Window/WinMessages.h"
#include "Platform/Window/WinUser.h"
#include "VirtualPad.h"

#include <optional>
#include <string>

using CommonUtilities::InputFocusStack;
using CommonUtilities::Vector2f;
using CommonUtilities::Vector3f;

namespace
{
	const std::string ourPopup = "Ranged Attack Unlocked UI";
	constexpr float ourTenth = 0.1f;
}

// The hub as the popup sees it: portal 1 listed first, far off, and portal 0 where the player
// stands; the popup built on a 1920 by 1080 window, frames of a tenth of a second.
class RangedAttackPopupTest : public PlayerTest
{
protected:
	RangedAttackPopupTest()
	{
		myWindowManager.SetFullscreen(false);
		WindowManager::SetWindowedSize(1920, 1080);
		Pad();
		AddPortal(1, { 2000.0f, ourFloorTop, 0.0f });
		AddPortal(0, { 0.0f, ourFloorTop, 0.0f });
		Build();
	}

	static void AddPortal(const std::uint32_t& anIndex, const Vector3f& aPosition)
	{
		Ptr<GameObject> portal = GameObjectManager::CreateGameObject("PortalLevel", aPosition, {});
		GameObjectManager::CreateGameObject("Effect", {}, {})->GetTransform()->SetParent(portal->GetTransform());
		Ptr<LevelPortal> levelPortal = portal->AddComponent<LevelPortal>();
		levelPortal->SetDestination("Level " + std::to_string(anIndex + 1), anIndex);
		Level::GetPortals().push_back(levelPortal);
	}

	void Build()
	{
		PlaceAt({ 0.0f, ourFloorTop, 0.0f });
		GameObjectManager::Instantiate<RangedAttackUnlockedUiPrefab>({}, {});
		Frame(ourTenth);
	}

	// Walks the player out of reach of portal 0 and lets the popup show.
	void Show()
	{
		PlaceAt({ 0.0f, ourFloorTop, 700.0f });
		Frame(ourTenth);
		ASSERT_TRUE(IsShown());
	}

	static Ptr<GameObject> Popup()
	{
		return GameObjectManager::Find(ourPopup);
	}

	static bool IsShown()
	{
		Ptr<GameObject> popup = Popup();
		if (popup.Expired())
		{
			return false;
		}
		Ptr<Transform> root = popup->GetTransform();
		return root->FindChild("Tint")->GetGameObject()->IsActiveInHierarchy()
			&& root->FindChild("Image")->GetGameObject()->IsActiveInHierarchy();
	}

	static bool HoldsTheGame()
	{
		return InputFocusStack::Contains(ourPopup) && !Player::HasInputFocus() && Vesk::Time::GetDeltaTime() == 0.0f;
	}

	void Key(const int& aKey, const bool& aDown)
	{
		myInput.HandleMessage(aDown ? WM_KEYDOWN : WM_KEYUP, static_cast<WPARAM>(aKey), 0);
	}

	VirtualPad& Pad()
	{
		return AttachPadInSlotZero(myPad);
	}

	std::optional<VirtualPad> myPad;
};

// Only portal 0 counts, and only beyond 600 units: in the frame the player crosses it the popup shows,
// holds the game's time and the input, and puts the attacking player back to walking.
TEST_F(RangedAttackPopupTest, ShowsOnceThePlayerIsPastSixHundredUnitsFromPortalZero)
{
	for (const float distance : { 0.0f, 500.0f, 600.0f })
	{
		PlaceAt({ distance, ourFloorTop, 0.0f });
		Frame(ourTenth);
		EXPECT_FALSE(IsShown()) << distance;
		EXPECT_FALSE(InputFocusStack::Contains(ourPopup)) << distance;
		EXPECT_TRUE(Player::HasInputFocus()) << distance;
	}
	PlaceAt({ 0.0f, ourFloorTop, 0.0f });
	Enter(PlayerStateId::MeleeAttack);
	PlaceAt({ 0.0f, ourFloorTop, -650.0f });
	Frame(ourTenth);
	EXPECT_TRUE(IsShown());
	EXPECT_TRUE(HoldsTheGame());
	EXPECT_EQ(State(), PlayerStateId::Walk);
}

// Two seconds of real time must pass before a press counts: a key at 1.9 s does nothing, one at
// 2.1 s closes it, so does a pad button; a key held down since before then is no press. The closing
// frame keeps the layer on top, so that the press reaches nothing below; the next frame the player
// has the input again.
TEST_F(RangedAttackPopupTest, ClosesOnAPressAfterTwoSecondsOfRealTime)
{
	enum class Input
	{
		Key,
		Button,
		HeldKey
	};
	struct Case
	{
		const char* name;
		Input input;
		int pressFrame;
		bool closes;
	};
	const Case cases[] = {
		{ "key at 1.9 s", Input::Key, 19, false },
		{ "key at 2.1 s", Input::Key, 21, true },
		{ "button at 2.1 s", Input::Button, 21, true },
		{ "key held from 1.5 s", Input::HeldKey, 15, false },
	};
	for (const Case& testCase : cases)
	{
		SCOPED_TRACE(testCase.name);
		Show();
		for (int frame = 1; frame < 26 && !Popup().Expired(); ++frame)
		{
			const bool press = frame == testCase.pressFrame;
			if (press)
			{
				testCase.input == Input::Button ? Pad().SetButton(SDL_CONTROLLER_BUTTON_B, true) : Key('Q', true);
			}
			Frame(ourTenth);
			if (press && testCase.input != Input::HeldKey)
			{
				testCase.input == Input::Button ? Pad().SetButton(SDL_CONTROLLER_BUTTON_B, false) : Key('Q', false);
			}
			if (press && testCase.closes)
			{
				EXPECT_TRUE(Popup().Expired());
				EXPECT_TRUE(InputFocusStack::Contains(ourPopup));
				EXPECT_FALSE(Player::HasInputFocus());
				EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), ourTenth);
				Frame(ourTenth);
				EXPECT_FALSE(InputFocusStack::Contains(ourPopup));
				EXPECT_TRUE(Player::HasInputFocus());
				break;
			}
			EXPECT_TRUE(IsShown()) << frame;
			EXPECT_TRUE(HoldsTheGame()) << frame;
		}
		Key('Q', false);
		if (!Popup().Expired())
		{
			Popup()->Destroy();
			Frame(ourTenth);
		}
		Build();
	}
}

// The scene may go while the popup shows (a resize pauses the game over it, and the pause menu
// leaves for the main menu): its layer and its time scale go with it, or the player would never move
// again. A popup that never showed, or already closed, takes nothing away.
TEST_F(RangedAttackPopupTest, LeavingTheSceneWhileItShowsFreesThePlayer)
{
	Show();
	SceneManager::LoadScene("Menu");
	ChangeScene();
	EXPECT_TRUE(Popup().Expired());
	EXPECT_FALSE(InputFocusStack::Contains(ourPopup));
	EXPECT_TRUE(Player::HasInputFocus());
	Frame(ourTenth);
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), ourTenth);

	Level::GetPortals().clear();
	AddPortal(0, { 0.0f, ourFloorTop, 0.0f });
	InputFocusStack::Push(ourPopup, false, 0);
	Build();
	SceneManager::LoadScene("Game");
	ChangeScene();
	EXPECT_TRUE(InputFocusStack::Contains(ourPopup)) << "a popup that never showed removed a layer";
	InputFocusStack::Remove(ourPopup, 0);
}

// A new window size while it shows lays the tint and the picture out again for that size, and the
// popup goes on as it was.
TEST_F(RangedAttackPopupTest, ResizeLaysItOutAgainAndKeepsItsState)
{
	Show();
	for (int frame = 0; frame < 10; ++frame)
	{
		Frame(ourTenth);
	}
	WindowManager::SetWindowedSize(1280, 720);
	WindowManager::GetResizeListeners().Raise();
	Frame(ourTenth);
	ASSERT_TRUE(IsShown());
	EXPECT_TRUE(HoldsTheGame());
	Ptr<Transform> root = Popup()->GetTransform();
	const Vector3f origin = root->GetWorldPosition();
	EXPECT_EQ(origin, Vector3f(0.0f, 0.0f, -5.0f));
	Ptr<Image> tint = root->FindChild("Tint")->GetGameObject()->GetComponent<Image>();
	EXPECT_EQ(tint->GetTransform()->GetWorldPosition() - origin, Vector3f(640.0f, 360.0f, 0.0f));
	EXPECT_EQ(tint->GetDrawnSize(), Vector2f(1280.0f, 720.0f));
	Ptr<Image> picture = root->FindChild("Image")->GetGameObject()->GetComponent<Image>();
	EXPECT_EQ(picture->GetTransform()->GetWorldPosition() - origin, Vector3f(640.0f, 324.0f, 0.0f));
	EXPECT_FLOAT_EQ(picture->GetScale(), 0.5f);
	EXPECT_FLOAT_EQ(picture->GetPivot().x, 0.5f);
	EXPECT_NEAR(picture->GetPivot().y, 0.4f, 1e-6f);

	for (int frame = 0; frame < 10; ++frame)
	{
		Frame(ourTenth);
	}
	Key('Q', true);
	Frame(ourTenth);
	Key('Q', false);
	EXPECT_TRUE(Popup().Expired());
}

// A hub without a portal 0 has nothing to measure from: the popup shows at once and says why, once.
TEST_F(RangedAttackPopupTest, WithoutPortalZeroItShowsAtOnce)
{
	Popup()->Destroy();
	Frame(ourTenth);
	std::erase_if(Level::GetPortals(), [](const Ptr<LevelPortal>& aPortal) { return aPortal->GetIndex() == 0; });
	testing::internal::CaptureStderr();
	GameObjectManager::Instantiate<RangedAttackUnlockedUiPrefab>({}, {});
	Frame(ourTenth);
	Frame(ourTenth);
	const std::string messages = testing::internal::GetCapturedStderr();
	EXPECT_TRUE(IsShown());
	EXPECT_TRUE(HoldsTheGame());
	EXPECT_NE(messages.find("\"Hub\" has no portal 0"), std::string::npos) << messages;
	EXPECT_EQ(messages.find("portal 0"), messages.rfind("portal 0")) << messages;
}

// Escape is any key to the popup and the Pause action to the pause manager: the press that closes
// the popup opens no pause menu, in its frame or the next; the next Escape pauses.
TEST_F(RangedAttackPopupTest, TheEscapeThatClosesItOpensNoPauseMenu)
{
	Ptr<PauseManager> pause = GameObjectManager::Instantiate<PauseManagerPrefab>({ 0.0f, 0.0f, -10.0f }, {})->GetComponent<PauseManager>();
	Show();
	for (int frame = 0; frame < 21; ++frame)
	{
		Frame(ourTenth);
	}
	for (const bool closes : { true, false })
	{
		Key(VK_ESCAPE, true);
		Frame(ourTenth);
		Key(VK_ESCAPE, false);
		EXPECT_TRUE(Popup().Expired());
		EXPECT_NE(pause->IsPaused(), closes) << (closes ? "the closing Escape paused" : "a later Escape did not pause");
		if (closes)
		{
			Frame(ourTenth);
			EXPECT_FALSE(pause->IsPaused());
		}
	}
}
