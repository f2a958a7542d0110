#include "ScriptRun.h"
#include "MirroredFolder.h"
#include "PlayerInHub.h"
#include "RumbleCount.h"
#include "TunedGameDocument.h"
#include "VirtualPad.h"
#include "WayIntoTheGame.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "CommonUtilities/Input/XInputManager.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/Characters/Player.h"
#include "Game/Game/Components/User Interface/Dialogue.h"
#include "Game/Game/Components/User Interface/DialogueManager.h"
#include "Game/Game/Components/User Interface/Image.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <optional>
#include <set>
#include <string>
#include <vector>

namespace
{
	// Frames between two Confirm presses: a line of the sample types part-way in that time.
	constexpr int ourPressEvery = 20;
	constexpr int ourLineCount = 4;
	constexpr int ourWalkFrames = 20;

	std::string ShownText(Ptr<GameObject> aBox)
	{
		std::string shown;
		for (const Vesk::Text& line : aBox->GetComponentInChildren<TextBox>()->GetLines())
		{
			shown += line.GetText();
		}
		return shown;
	}

	// Plays the sample dialogue queued in the hub with Enter, then walks: what it saw at the barrier.
	class DialogueRun
	{
	public:
		void AtBarrier()
		{
			if (!myQueued)
			{
				// Plugged in in the hub, as the menus would take its buttons on the way in.
				if (!IsPlayerWalkingInHub())
				{
					PushGesture(myWay.Next());
					return;
				}
				AttachPadInSlotZero(myPad);
				if (CommonUtilities::XInputManager::GetConnectedCount() > 0)
				{
					Queue();
				}
				return;
			}
			++myFrame;
			for (std::size_t onsets = CountRumbles(myPad->GetRumbles()); myOnsetFrames.size() < onsets;)
			{
				myOnsetFrames.push_back(myFrame);
			}
			if (myEnded)
			{
				Walk();
				return;
			}
			const Ptr<GameObject> box = GameObjectManager::Find("Dialogue");
			if (!box.Expired())
			{
				Read(box);
			}
			Press();
		}

		std::optional<VirtualPad> myPad;
		bool myQueued = false;
		std::vector<std::string> myEvents;
		std::set<int> myLinesSeen;
		bool mySawPartLine = false;
		CommonUtilities::Vector2f myPromptSize;
		bool myPlayerHeldDuring = false;
		bool myLayerGoneAtEnd = false;
		bool myEnded = false;
		float myWalked = 0.0f;
		bool myDone = false;
		// Frames at which a line showed, or the dialogue ended, and at which the pad began a rumble.
		std::vector<int> myShowFrames;
		std::vector<int> myOnsetFrames;

	private:
		void Queue()
		{
			DialogueManager& manager = *DialogueManager::GetInstance().Raw();
			manager.GetOnDialogueStarted().SubscribeLambda([this](const std::string& aName) { myEvents.push_back("started " + aName); });
			manager.GetOnDialogueEnded().SubscribeLambda([this](const std::string& aName) {
				myEvents.push_back("ended " + aName);
				myShowFrames.push_back(myFrame);
				myEnded = true;
				myLayerGoneAtEnd = !CommonUtilities::InputFocusStack::Contains("Dialogue");
				myStart = Player::GetInstance()->GetTransform()->GetWorldPosition();
			});
			manager.Enqueue("Sample");
			myQueued = true;
		}

		void Read(Ptr<GameObject> aBox)
		{
			Ptr<Dialogue> dialogue = aBox->GetComponent<Dialogue>();
			if (myLinesSeen.insert(dialogue->GetLineIndex()).second)
			{
				myShowFrames.push_back(myFrame);
			}
			mySawPartLine = mySawPartLine || (!dialogue->IsLineComplete() && !ShownText(aBox).empty());
			myPromptSize = GameObjectManager::Find("Continue Image")->GetComponent<Image>()->GetNativeSize();
			myPlayerHeldDuring = myPlayerHeldDuring || !Player::HasInputFocus();
		}

		void Press()
		{
			if (myFrame % ourPressEvery == 0)
			{
				PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, true);
			}
			else if (myFrame % ourPressEvery == 1)
			{
				PushKey(SDL_SCANCODE_RETURN, SDLK_RETURN, false);
			}
		}

		void Walk()
		{
			if (myWalkFrame == 0)
			{
				PushKey(SDL_SCANCODE_W, SDLK_w, true);
			}
			if (++myWalkFrame == ourWalkFrames)
			{
				PushKey(SDL_SCANCODE_W, SDLK_w, false);
				const CommonUtilities::Vector3f moved = Player::GetInstance()->GetTransform()->GetWorldPosition() - myStart;
				myWalked = moved.Length();
				myDone = true;
			}
		}

		WayIntoTheGame myWay;
		int myFrame = 0;
		int myWalkFrame = 0;
		CommonUtilities::Vector3f myStart;
	};
}

// The sample dialogue, queued once the player walks in the hub, types out line by line; Enter
// completes a line and then shows the next. The pad connected before it shows its button in
// the prompt and rumbles once per line shown and once at the end. After the last line the box and
// its input layer go and the player walks again.
TEST(DialogueWholeGame, TheSampleDialoguePlaysWithEnterAndThePlayerWalksAfter)
{
	DialogueRun run;
	const MirroredFolder data(TARNWICK_DATA_DIR);
	data.Replace("Json/Data/Game.json", TunedGameDocument(ourCountableRumbles));
	const GameRunResult result = RunScript({ .dataFolder = data.GetPath(), .seed = 5, .timeLimit = std::chrono::seconds(90) },
		[&run] { run.AtBarrier(); }, [&run] { return run.myDone; });

	EXPECT_EQ(result.exitCode, 0) << result.errors;
	ASSERT_TRUE(run.myDone) << "queued " << run.myQueued << ", events " << testing::PrintToString(run.myEvents) << ", lines "
							<< testing::PrintToString(run.myLinesSeen) << "\n" << result.errors;
	EXPECT_EQ(run.myEvents, (std::vector<std::string>{ "started Sample", "ended Sample" }));
	EXPECT_EQ(run.myLinesSeen, (std::set<int>{ 0, 1, 2, 3 }));
	EXPECT_TRUE(run.mySawPartLine);
	EXPECT_NEAR(run.myPromptSize.x, 85.0f, 0.01f) << "the pad's button, not the Enter key";
	EXPECT_NEAR(run.myPromptSize.y, 88.0f, 0.01f);
	EXPECT_TRUE(run.myPlayerHeldDuring);
	EXPECT_TRUE(run.myLayerGoneAtEnd);
	EXPECT_GT(run.myWalked, 50.0f);

	// Each line shown and the end begin a rumble within the next frames, and nothing else does.
	ASSERT_EQ(run.myShowFrames.size(), static_cast<std::size_t>(ourLineCount + 1));
	EXPECT_EQ(run.myOnsetFrames.size(), run.myShowFrames.size()) << testing::PrintToString(run.myOnsetFrames);
	for (const int shown : run.myShowFrames)
	{
		EXPECT_TRUE(std::ranges::any_of(run.myOnsetFrames, [shown](const int anOnset) { return anOnset >= shown - 1 && anOnset <= shown + 2; }))
			<< "no rumble began near frame " << shown << " of " << testing::PrintToString(run.myOnsetFrames);
	}
}
