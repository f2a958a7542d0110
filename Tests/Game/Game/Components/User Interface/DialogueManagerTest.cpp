/*
 * Checks how the dialogue manager plays queued dialogues: their order, the events it raises, the
 * documents it refuses and the warnings it prints. A stage supplies the world, the manager and the
 * JSON documents, and a log on top of it steps the world while counting frames, so that each event
 * is recorded with the frame it came in. Timing is therefore part of what is asserted, and a
 * changed step count shifts the expected numbers. Refusals and warnings are read from captured
 * stderr.
 */
#include "DialogueStage.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Platform/Window/WinMessages.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

using CommonUtilities::InputFocusStack;

namespace
{
	constexpr CommonUtilities::Key ourEnter = VK_RETURN;

	// What the manager told its listeners, with the frame it told it in.
	class EventLog
	{
	public:
		// The listeners hold a pointer to this log, so it must stay where it is while the manager
		// can raise events. The stage has to exist first, as its manager is what they subscribe
		// to.
		EventLog(DialogueStage& aStage) : myStage(aStage)
		{
			DialogueStage::Manager().GetOnDialogueStarted().SubscribeLambda([this](const std::string& aName) { Add("started " + aName); });
			DialogueStage::Manager().GetOnDialogueEnded().SubscribeLambda([this](const std::string& aName) { Add("ended " + aName); });
		}

		void Step(const int aFrames = 1)
		{
			for (int frame = 0; frame < aFrames; ++frame)
			{
				// Counted before the step, so an event raised during the first step is logged as
				// frame 1. Stepping the world directly would leave the count behind.
				++myFrame;
				myStage.World().Step();
			}
		}

		// A press is seen in its frame only after a frame with the key up.
		void Confirm()
		{
			myStage.World().PressKey(ourEnter);
			Step();
		}

		std::vector<std::string> myEvents;

	private:
		void Add(const std::string& anEvent) { myEvents.push_back(anEvent + " in frame " + std::to_string(myFrame)); }

		DialogueStage& myStage;
		int myFrame = 0;
	};
}

// The second starts in the frame after the destroy sweep that took the first box, with the first's
// ended event.
TEST(DialogueManager, PlaysQueuedDialoguesOneAfterAnother)
{
	DialogueStage stage({ .documents = { { "First", DialogueJson({ { .text = "a" } }) }, { "Second", DialogueJson({ { .text = "b" } }) } } });
	EventLog log(stage);
	stage.Manager().Enqueue("First");
	stage.Manager().Enqueue("Second");
	log.Step();
	// Confirms fall in frames 2 and 4, with frame 3 between them to let the key up. The box is
	// gone after frame 4, and frame 5 reports the end of the first dialogue and starts the second.
	// The same pattern then gives confirms in frames 6 and 8 and the last event in frame 9.
	log.Confirm();
	log.Step();
	log.Confirm();
	EXPECT_TRUE(stage.Box().Expired());
	log.Step();
	EXPECT_FALSE(stage.Box().Expired());
	log.Confirm();
	log.Step();
	log.Confirm();
	log.Step(3);
	EXPECT_EQ(log.myEvents,
		(std::vector<std::string>{ "started First in frame 1", "ended First in frame 5", "started Second in frame 5", "ended Second in frame 9" }));
}

namespace
{
	struct BadDocument
	{
		const char* name;
		// Written under "Json/Dialogues/"; none leaves the file missing.
		std::optional<std::string> content;
		// Searched for as a part of the output, so it may be just a fragment, as for the malformed
		// document, whose parser wording is left open.
		std::string message;
	};
}

// A document that cannot be played leaves nothing behind: no box, no input layer, no events; one
// message names the document and the key, and the next queued dialogue starts in the same frame.
TEST(DialogueManager, SkipsADocumentItCannotPlay)
{
	// The fields of one valid line. Put ahead of a broken line, it makes the error name index 1,
	// which shows that the path follows the actual line.
	const std::string good = R"("placement": "left", "sprite": "a.dds", "text": "a")";
	const std::vector<BadDocument> documents = {
		{ "Missing", std::nullopt, "JSON document \"Json/Dialogues/Missing\" (file \"Json/Dialogues/Missing.json\") was not found" },
		{ "Malformed", "[1, 2", "Json/Dialogues/Malformed" },
		{ "NoPassThrough", R"({ "destroyOnRespawn": false, "lines": [] })", "Json/Dialogues/NoPassThrough.json: \"/passThroughInput\" must be present" },
		{ "FlagAsWord", R"({ "destroyOnRespawn": "no", "passThroughInput": false, "lines": [] })",
			"Json/Dialogues/FlagAsWord.json: \"/destroyOnRespawn\" must be true or false, but is \"no\"" },
		{ "LinesAsObject", R"({ "destroyOnRespawn": false, "passThroughInput": false, "lines": {} })",
			"Json/Dialogues/LinesAsObject.json: \"/lines\" must be an array, but is an object" },
		{ "TextMissing", R"({ "destroyOnRespawn": false, "passThroughInput": false, "lines": [{ )" + good + R"( }, { "placement": "left", "sprite": "a.dds" }] })",
			"Json/Dialogues/TextMissing.json: \"/lines/1/text\" must be present" },
		{ "TextAsNumber", R"({ "destroyOnRespawn": false, "passThroughInput": false, "lines": [{ "placement": "left", "sprite": "a.dds", "text": 5 }] })",
			"Json/Dialogues/TextAsNumber.json: \"/lines/0/text\" must be a string, but is 5" },
		{ "../Data/Game", std::nullopt, "Json/Dialogues/../Data/Game: a dialogue's name must not hold \".\"" },
	};
	DialogueStageOptions options{ .documents = { { "Good", DialogueJson({ { .text = "a" } }) } } };
	for (const BadDocument& document : documents)
	{
		if (document.content)
		{
			options.documents.emplace_back(document.name, *document.content);
		}
	}
	DialogueStage stage(options);
	EventLog log(stage);
	for (const BadDocument& document : documents)
	{
		SCOPED_TRACE(document.name);
		// Captured anew for each document, so a message left by an earlier one can't satisfy this
		// one's checks.
		testing::internal::CaptureStderr();
		stage.Manager().Enqueue(document.name);
		log.Step();
		const std::string errors = testing::internal::GetCapturedStderr();
		EXPECT_NE(errors.find(document.message), std::string::npos) << errors;
		EXPECT_NE(errors.find("Dialogue \"" + std::string(document.name) + "\" is skipped."), std::string::npos) << errors;
		EXPECT_TRUE(stage.Box().Expired());
		EXPECT_FALSE(InputFocusStack::Contains("Dialogue"));
	}
	EXPECT_TRUE(log.myEvents.empty());

	// The loop above used one frame for each of its eight documents, so this step is frame 9. Both
	// names are queued before it, and the good one must start in that same frame despite the bad
	// one ahead of it.
	stage.Manager().Enqueue("Missing");
	stage.Manager().Enqueue("Good");
	testing::internal::CaptureStderr();
	log.Step();
	// Ends the capture and drops the text, as the messages were checked above.
	testing::internal::GetCapturedStderr();
	EXPECT_FALSE(stage.Box().Expired());
	EXPECT_EQ(log.myEvents, (std::vector<std::string>{ "started Good in frame 9" }));
}

// The box draws a glyph per byte: a line holding other bytes still plays, with one warning per line.
TEST(DialogueManager, WarnsOncePerLineOfTextBeyondPrintableAscii)
{
	// The two escaped bytes are one accented letter in UTF-8. Both lie outside ASCII, yet the line
	// may warn only once.
	const std::string accented = "caf\xC3\xA9 au lait";
	DialogueStage stage({ .documents = { { "Accents", DialogueJson({ { .text = accented }, { .text = "plain" }, { .text = "tab\\there" } }) } } });
	testing::internal::CaptureStderr();
	stage.Queue("Accents");
	const std::string errors = testing::internal::GetCapturedStderr();
	EXPECT_FALSE(stage.Box().Expired());
	const std::vector<std::string> warnings = { "\"/lines/0/text\" holds characters other than printable ASCII",
		"\"/lines/2/text\" holds characters other than printable ASCII" };
	for (const std::string& warning : warnings)
	{
		const std::size_t at = errors.find(warning);
		EXPECT_NE(at, std::string::npos) << errors;
		// Searching again from just past the first match proves there is no second warning for the
		// line.
		EXPECT_EQ(errors.find(warning, at + 1), std::string::npos) << errors;
	}
	EXPECT_EQ(errors.find("/lines/1/"), std::string::npos) << errors;
}

// The inner scope ends the stage's life, after which the instance pointer must have expired and
// not linger into the next test.
TEST(DialogueManager, IsTheOneInstanceWhileItLives)
{
	{
		DialogueStage stage({});
		EXPECT_FALSE(DialogueManager::GetInstance().Expired());
	}
	EXPECT_TRUE(DialogueManager::GetInstance().Expired());
}
