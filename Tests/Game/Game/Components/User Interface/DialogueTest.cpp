/*
 * Plays dialogues frame by frame through a DialogueStage and checks the text, images, events,
 * rumbles and input layers that result. A test describes its documents as JSON, queues one by
 * name, then steps the stage's world and, where Confirm matters, presses Enter. How much text
 * shows depends on the frames stepped, so step counts and expected strings must be changed
 * together. Input layers are reached through the static InputFocusStack, which the tests read and
 * push to directly.
 */
#include "DialogueStage.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Engine/brin/Time.h"
#include "Platform/Window/WinMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::InputFocusStack;

namespace
{
	constexpr CommonUtilities::Key ourDialogueEnter = VK_RETURN;
	// No letter repeats, so a prefix of the wrong length or from the wrong place can't pass for
	// the right one.
	const std::string ourAlphabet = "abcdefghijklmnopqrstuvwxyz";

	struct PrintCase
	{
		const char* name;
		float delta;
		// In characters per second: 100 with a delta of 1/32 s owes 3.125 characters a frame.
		float printSpeed;
		// The game's time scale: printing runs on unscaled time.
		float timeScale;
		// Characters shown after each printing frame.
		std::vector<std::size_t> shown;
	};
}

TEST(Dialogue, PrintsOnUnscaledTimeCarryingTheFraction)
{
	// At 3.125 a frame, seven frames show 21 characters and keep 0.875; the eighth owes 0.875 +
	// 3.125 = 4 and reaches 25. The deltas are powers of two, which keeps these sums exact in
	// floating point, so the case that lands on 1.0 really tests the boundary.
	const std::vector<PrintCase> cases = {
		// Exactly 0.5 a frame: 1.0 is owed after two frames, which is not more than 1.
		{ "half a character a frame", 1.0f / 64.0f, 32.0f, 1.0f, { 0, 0, 1, 1, 2, 2, 3 } },
		{ "3.125 a frame", 1.0f / 32.0f, 100.0f, 1.0f, { 3, 6, 9, 12, 15, 18, 21, 25 } },
		{ "with the game's time stopped", 1.0f / 32.0f, 100.0f, 0.0f, { 3, 6, 9, 12 } },
	};
	for (const PrintCase& printCase : cases)
	{
		SCOPED_TRACE(printCase.name);
		DialogueStage stage({ .delta = printCase.delta, .printSpeed = printCase.printSpeed,
			.documents = { { "Long", DialogueJson({ { .text = ourAlphabet + ourAlphabet } }) } } });
		Vesk::Time::AddTimeScale("Stopped", printCase.timeScale);
		stage.Queue("Long");
		for (std::size_t frame = 0; frame < printCase.shown.size(); ++frame)
		{
			stage.World().Step();
			EXPECT_EQ(stage.Shown(), (ourAlphabet + ourAlphabet).substr(0, printCase.shown[frame])) << "frame " << frame + 1;
		}
		// At most 25 of the 52 characters are out, so the line is unfinished and the prompt must
		// still be hidden.
		EXPECT_FALSE(stage.IsShown("Continue Text"));
		Vesk::Time::RemoveTimeScale("Stopped");
	}
}

// Confirm finishes a printing line in its frame, then goes on; after the last line the box, its
// layer and its typing go, and every line shown and the end rumble once on the pad.
TEST(Dialogue, ConfirmCompletesTheLineThenGoesOn)
{
	DialogueStage stage({ .documents = { { "Two", DialogueJson({ { .text = "first" }, { .placement = "right", .text = "second" } }) } } });
	// The pad is asked for before the dialogue is queued, because the rumble count at the end
	// includes the first line's.
	stage.World().GetPad();
	stage.World().Step(3);
	stage.Queue("Two");
	stage.World().Step(2);
	EXPECT_EQ(stage.Shown(), "");
	EXPECT_TRUE(InputFocusStack::Contains("Dialogue"));

	stage.World().PressKey(ourDialogueEnter);
	stage.World().Step();
	EXPECT_EQ(stage.Shown(), "first");
	EXPECT_TRUE(stage.GetDialogue()->IsLineComplete());
	EXPECT_TRUE(stage.IsShown("Continue Text"));
	EXPECT_TRUE(stage.IsShown("Continue Image"));
	// Twenty frames without a key: only Confirm may move a complete line on.
	stage.World().Step(20);
	EXPECT_EQ(stage.GetDialogue()->GetLineIndex(), 0) << "a complete line waits for Confirm";

	stage.World().PressKey(ourDialogueEnter);
	stage.World().Step();
	EXPECT_EQ(stage.GetDialogue()->GetLineIndex(), 1);
	EXPECT_EQ(stage.Shown(), "");
	EXPECT_FALSE(stage.IsShown("Continue Text"));
	EXPECT_TRUE(stage.IsShown("Right Image"));
	EXPECT_FALSE(stage.IsShown("Left Image"));
	// This time the line prints to its end by itself, so the next Confirm finds it complete and
	// closes the box instead of finishing the text.
	stage.World().Step(20);
	EXPECT_EQ(stage.Shown(), "second");

	stage.World().PressKey(ourDialogueEnter);
	stage.World().Step();
	EXPECT_TRUE(stage.Box().Expired()) << "the box goes in the frame of the last Confirm";
	EXPECT_FALSE(InputFocusStack::Contains("Dialogue"));
	stage.World().Step(2);
	// One onset for "first", one for "second" and one for the end; the Confirm that completed the
	// first line adds none.
	EXPECT_EQ(stage.CountRumbleOnsets(), 3u) << testing::PrintToString(stage.World().GetPad().GetRumbles());
}

TEST(Dialogue, OnlyExactlyLeftPutsThePortraitLeft)
{
	// The near misses, a capital and a trailing space, fall to the right like any other text.
	const std::vector<std::pair<std::string, bool>> placements = { { "left", true }, { "Left", false }, { "left ", false }, { "right", false } };
	std::vector<StageLine> lines;
	for (const auto& [placement, isLeft] : placements)
	{
		lines.push_back({ .placement = placement, .text = "x" });
	}
	DialogueStage stage({ .documents = { { "Sides", DialogueJson(lines) } } });
	stage.Queue("Sides");
	for (const auto& [placement, isLeft] : placements)
	{
		SCOPED_TRACE("\"" + placement + "\"");
		EXPECT_EQ(stage.IsShown("Left Image"), isLeft);
		EXPECT_EQ(stage.IsShown("Right Image"), !isLeft);
		// The first press completes the "x" and the second goes on, so the next turn of the outer
		// loop finds the next placement on show. After the fourth line the same two presses close
		// the box.
		for (int press = 0; press < 2; ++press)
		{
			stage.World().PressKey(ourDialogueEnter);
			stage.World().Step(2);
		}
	}
	EXPECT_TRUE(stage.Box().Expired());
}

TEST(Dialogue, WithoutLinesTheBoxAndItsLayerGoAtOnce)
{
	DialogueStage stage({ .documents = { { "Empty", DialogueJson({}) } } });
	std::vector<std::string> events;
	// Both listeners are added before queueing, since the box is already gone when Queue returns.
	stage.Manager().GetOnDialogueStarted().SubscribeLambda([&events](const std::string& aName) { events.push_back("started " + aName); });
	stage.Manager().GetOnDialogueEnded().SubscribeLambda([&events](const std::string& aName) { events.push_back("ended " + aName); });
	stage.Queue("Empty");
	EXPECT_TRUE(stage.Box().Expired());
	EXPECT_FALSE(InputFocusStack::Contains("Dialogue"));
	stage.World().Step();
	EXPECT_EQ(events, (std::vector<std::string>{ "started Empty", "ended Empty" }));
}

// A layer above that takes the input hides the box and holds its line where it stands.
TEST(Dialogue, ALayerAboveHidesAndFreezesTheBox)
{
	DialogueStage stage({ .documents = { { "Long", DialogueJson({ { .text = ourAlphabet } }) } } });
	stage.Queue("Long");
	stage.World().Step(8);
	const std::string before = stage.Shown();
	ASSERT_EQ(before, "abc");

	// Pushed after the dialogue's own layer, so it lies above it.
	InputFocusStack::Push("Pause Menu", false, 0);
	stage.World().PressKey(ourDialogueEnter);
	stage.World().Step(10);
	EXPECT_FALSE(stage.IsShown("UI Parent"));
	EXPECT_EQ(stage.Shown(), before) << "neither time nor Confirm reach a hidden box";

	InputFocusStack::Remove("Pause Menu", 0);
	// Only one letter is added: the ten hidden frames are not caught up, and the Confirm pressed
	// meanwhile is not kept, or the whole alphabet would show.
	stage.World().Step(2);
	EXPECT_TRUE(stage.IsShown("UI Parent"));
	EXPECT_EQ(stage.Shown(), "abcd");
}

TEST(Dialogue, PassThroughInputDecidesWhetherThePlayerKeepsTheInput)
{
	for (const bool passThrough : { true, false })
	{
		SCOPED_TRACE(passThrough ? "passing through" : "holding the input");
		DialogueStage stage({ .documents = { { "Talk", DialogueJson({ { .text = "x" } }, passThrough) } } });
		// The player's layer goes in first so that the dialogue's lands on top and decides whether
		// input gets down to it.
		InputFocusStack::Push("Player", false, 0);
		stage.Queue("Talk");
		EXPECT_EQ(InputFocusStack::HasFocus("Player"), passThrough);
		// One press completes the only line and one ends the dialogue, which must give the input
		// back in both cases.
		for (int press = 0; press < 2; ++press)
		{
			stage.World().PressKey(ourDialogueEnter);
			stage.World().Step(2);
		}
		EXPECT_TRUE(InputFocusStack::HasFocus("Player"));
	}
}

// A resize lays the box out for the new width and keeps its line, wrapped again.
TEST(Dialogue, ANewWindowSizeLaysTheBoxOutAgain)
{
	DialogueStage stage({ .windowSize = { 640, 360 }, .documents = { { "Long", DialogueJson({ { .text = ourAlphabet } }) } } });
	stage.Queue("Long");
	stage.World().Step(8);
	// The size is set and applied before the engine handles the resize, so the layout reads the
	// new width.
	WindowManager::SetWindowedSize(1280, 720);
	WindowManager::GetInstance()->Apply();
	Vesk::Engine::GetInstance()->HandleResize(false);
	stage.World().Step();

	// 1.25 × 1280 / 1920 of the full-size box.
	const float scale = 1.25f * 1280.0f / 1920.0f;
	const CommonUtilities::Vector3f root = stage.Box()->GetTransform()->GetWorldPosition();
	// The root sits at half the width, 1280 / 2, and 200 × 0.8333 = 166.67 below the top edge at
	// 720, so at about 553.33.
	EXPECT_FLOAT_EQ(root.x, 640.0f);
	EXPECT_FLOAT_EQ(root.y, 720.0f - 200.0f * scale);
	const CommonUtilities::Vector3f prompt = GameObjectManager::Find("Continue Image")->GetTransform()->GetLocalPosition();
	EXPECT_FLOAT_EQ(prompt.x, 285.0f * scale);
	EXPECT_FLOAT_EQ(prompt.y, -62.0f * scale);
	const Ptr<TextBox> textBox = stage.Box()->GetComponentInChildren<TextBox>();
	EXPECT_EQ(textBox->GetFontSize(), 13u);
	EXPECT_FLOAT_EQ(textBox->GetSize().x, 800.0f * scale);
	// Eight frames gave "abc" and the ninth adds the "d": the line goes on from where it stood
	// instead of starting over.
	EXPECT_EQ(stage.Shown(), "abcd");
	EXPECT_EQ(stage.GetDialogue()->GetLineIndex(), 0);
}
