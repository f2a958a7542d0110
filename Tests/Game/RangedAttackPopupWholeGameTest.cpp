#include "CommonUtilities/Input/InputFocusStack.h"
#include "Engine/brin/Time.h"
#include "FrameStep.h"
#include "GameRun.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/Characters/PlayerStateMachine.h"
#include "Game/Game/Components/Characters/PlayerStats.h"
#include "Game/Game/Components/Level Flow/Level.h"
#include "Game/Game/Components/Level Objects/LevelPortal.h"
#include "IntoTheGame.h"
#include "PlayerPosition.h"
#include "TestYard.h"
#include "WindowEvents.h"

#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <iterator>
#include <optional>
#include <string>

using CommonUtilities::Vector3f;

namespace
{
	const std::string ourPopup = "Ranged Attack Unlocked UI";

	bool IsPopupShown()
	{
		Ptr<GameObject> popup = GameObjectManager::Find(ourPopup);
		if (popup.Expired() || popup->IsMarkedForDestroy())
		{
			return false;
		}
		Ptr<Transform> root = popup->GetTransform();
		return root->GetChildCount() == 2 && root->GetChild(0)->GetGameObject()->IsActiveInHierarchy()
			&& root->GetChild(1)->GetGameObject()->IsActiveInHierarchy();
	}

	Vector3f PortalZero()
	{
		for (Ptr<LevelPortal>& portal : Level::GetPortals())
		{
			if (portal->GetIndex() == 0)
			{
				return portal->GetTransform()->GetWorldPosition();
			}
		}
		ADD_FAILURE() << "the hub has no portal 0";
		return {};
	}

	// The hub at one meeting at the barrier.
	struct Reading
	{
		bool shown = false;
		bool popupExists = false;
		bool layer = false;
		bool playerHasInput = false;
		float scaledDelta = 0.0f;
		int state = PlayerStateId::None;
		Vector3f position;
	};

	Reading Read()
	{
		Reading reading;
		reading.shown = IsPopupShown();
		Ptr<GameObject> popup = GameObjectManager::Find(ourPopup);
		reading.popupExists = !popup.Expired() && !popup->IsMarkedForDestroy();
		reading.layer = CommonUtilities::InputFocusStack::Contains(ourPopup);
		reading.playerHasInput = Player::HasInputFocus();
		reading.scaledDelta = Vesk::Time::GetDeltaTime();
		reading.state = Player::GetInstance()->GetStateMachine()->GetState();
		reading.position = PlayerPosition();
		return reading;
	}

	// The hub entered as the level select enters it, the first keystone already brought home: the
	// player runs away from portal 0 (W) until the popup shows, lets go, presses a key after a second,
	// then presses Space (the roll) after two and a third seconds, and once the popup is gone runs on.
	class PopupRun
	{
	public:
		GameRunResult Run()
		{
			GameMainHooks hooks;
			hooks.fixedStep = ourFrameStep;
			hooks.randomSeed = 5;
			hooks.atBarrier = [this] { AtBarrier(); };
			return RunGame(myYard.GetPath(), hooks, 0, std::chrono::seconds(300));
		}

		std::optional<Reading> myShowing;
		std::optional<Reading> myAfterEarlyKey;
		std::optional<Reading> myClosingFrame;
		std::optional<Reading> myFrameAfter;
		std::optional<Reading> myLater;
		float myShownDistance = 0.0f;

	private:
		enum class Phase
		{
			IntoTheHub,
			RunAway,
			Shown,
			Closed,
			Done
		};

		// The render loop may meet the logic thread more than once a logic frame: the run counts
		// logic frames.
		void AtBarrier()
		{
			const int frame = static_cast<int>(Vesk::Time::GetFrameCount());
			switch (myPhase)
			{
			case Phase::IntoTheHub:
				if (myWay.Next() && IntoTheGame::IsPlaying("Hub") && !GameObjectManager::Find(ourPopup).Expired())
				{
					PushKey(SDL_SCANCODE_W, SDLK_w, true);
					myPhaseStart = frame;
					myPhase = Phase::RunAway;
				}
				break;
			case Phase::RunAway:
				if (IsPopupShown())
				{
					myShowing = Read();
					myShownDistance = (PlayerPosition() - PortalZero()).Length();
					PushKey(SDL_SCANCODE_W, SDLK_w, false);
					myPhaseStart = frame;
					myPhase = Phase::Shown;
				}
				else if (frame - myPhaseStart > 300)
				{
					ADD_FAILURE() << "the popup never showed";
					Finish();
				}
				break;
			case Phase::Shown:
				Shown(frame);
				break;
			case Phase::Closed:
				Closed(frame);
				break;
			case Phase::Done:
				break;
			}
		}

		// Counted in logic frames from the one that showed the popup; a press reaches a later frame,
		// so the closing frame is the first whose meeting finds the popup gone.
		void Shown(const int aFrame)
		{
			const int sinceShown = aFrame - myPhaseStart;
			struct Action
			{
				int frame;
				std::function<void()> act;
			};
			const Action actions[] = {
				{ 30, [] { PushKey(SDL_SCANCODE_E, SDLK_e, true); } },
				{ 31, [] { PushKey(SDL_SCANCODE_E, SDLK_e, false); } },
				{ 35, [this] { myAfterEarlyKey = Read(); } },
				{ 70, [] { PushKey(SDL_SCANCODE_SPACE, SDLK_SPACE, true); } },
			};
			for (; myNextAction < std::size(actions) && sinceShown >= actions[myNextAction].frame; ++myNextAction)
			{
				actions[myNextAction].act();
			}
			if (sinceShown > 70 && !Read().popupExists)
			{
				myClosingFrame = Read();
				PushKey(SDL_SCANCODE_SPACE, SDLK_SPACE, false);
				PushKey(SDL_SCANCODE_W, SDLK_w, true);
				myPhaseStart = aFrame;
				myPhase = Phase::Closed;
			}
			else if (sinceShown > 90)
			{
				ADD_FAILURE() << "the popup did not close";
				Finish();
			}
		}

		void Closed(const int aFrame)
		{
			if (aFrame == myPhaseStart + 1 && !myFrameAfter)
			{
				myFrameAfter = Read();
			}
			else if (aFrame >= myPhaseStart + 15)
			{
				myLater = Read();
				PushKey(SDL_SCANCODE_W, SDLK_w, false);
				Finish();
			}
		}

		void Finish()
		{
			myPhase = Phase::Done;
			CloseTheWindow();
		}

		TestYard myYard;
		IntoTheGame myWay{ "Hub", 0, [] {
			PlayerStats::Statistics& statistics = Player::GetInstance()->GetStats()->GetBlackboard();
			statistics.Get<int>(PlayerStatsKey::KeystoneProgress) = 1;
		} };
		Phase myPhase = Phase::IntoTheHub;
		int myPhaseStart = 0;
		std::size_t myNextAction = 0;
	};
}

// In the hub after the first keystone: walking past 600 units from portal 0 shows the popup with the
// game held; a key after a second does nothing; the roll key after two seconds closes it without
// rolling or moving the player, and then W runs the player again.
TEST(RangedAttackPopupWholeGame, ShownPastSixHundredUnitsAndClosedByALatePress)
{
	PopupRun run;
	const GameRunResult result = run.Run();
	EXPECT_EQ(result.exitCode, 0);
	EXPECT_EQ(UnexpectedErrors(result), "");
	ASSERT_TRUE(run.myShowing && run.myAfterEarlyKey && run.myClosingFrame && run.myFrameAfter && run.myLater);

	EXPECT_GT(run.myShownDistance, 600.0f);
	EXPECT_LT(run.myShownDistance, 650.0f);
	for (const Reading& held : { *run.myShowing, *run.myAfterEarlyKey })
	{
		EXPECT_TRUE(held.shown);
		EXPECT_TRUE(held.layer);
		EXPECT_FALSE(held.playerHasInput);
		EXPECT_EQ(held.scaledDelta, 0.0f);
		EXPECT_EQ(held.state, PlayerStateId::Walk);
	}
	EXPECT_EQ(run.myAfterEarlyKey->position, run.myShowing->position) << "the player moved under the popup";

	const Reading& closing = *run.myClosingFrame;
	EXPECT_FALSE(closing.popupExists);
	EXPECT_TRUE(closing.layer) << "the closing press must not reach the player";
	EXPECT_FALSE(closing.playerHasInput);
	EXPECT_EQ(closing.state, PlayerStateId::Walk);
	EXPECT_EQ(closing.position, run.myShowing->position);

	EXPECT_FALSE(run.myFrameAfter->layer);
	EXPECT_TRUE(run.myFrameAfter->playerHasInput);
	EXPECT_EQ(run.myFrameAfter->state, PlayerStateId::Walk) << "the closing press rolled";
	EXPECT_EQ(run.myLater->state, PlayerStateId::Walk) << "the closing press rolled";
	EXPECT_EQ(run.myFrameAfter->position, closing.position) << "the closing press moved the player";
	EXPECT_GT((run.myLater->position - closing.position).Length(), 100.0f) << "the player does not run again";
}
