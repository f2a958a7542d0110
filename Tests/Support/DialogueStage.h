#pragma once

#include "AudioTesting.h"
#include "MirroredFolder.h"
#include "RumbleCount.h"
#include "SteppedWorld.h"
#include "TunedGameDocument.h"

#include "CommonUtilities/Input/InputFocusStack.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Game/Components/User Interface/Dialogue.h"
#include "Game/Game/Components/User Interface/DialogueManager.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <optional>
#include <string>
#include <utility>
#include <vector>

// One line of a dialogue document written by a test.
struct StageLine
{
	std::string placement = "left";
	std::string text = "abcdefghijklmnopqrstuvwxyz";
	std::string sprite = "portrait.dds";
};

inline std::string DialogueJson(const std::vector<StageLine>& someLines, const bool aPassThrough = false)
{
	std::string lines;
	for (const StageLine& line : someLines)
	{
		lines += std::string(lines.empty() ? "" : ", ") + R"({ "placement": ")" + line.placement + R"(", "sprite": ")" + line.sprite
			+ R"(", "text": ")" + line.text + R"(" })";
	}
	return R"({ "destroyOnRespawn": false, "passThroughInput": )" + std::string(aPassThrough ? "true" : "false") + R"(, "lines": [)" + lines
		+ "] }";
}

struct DialogueStageOptions
{
	float delta = 1.0f / 64.0f;
	// Characters per second, in place of the shipped tuning.
	float printSpeed = 32.0f;
	Vesk::PixelSize windowSize{ 640, 360 };
	// Dialogue documents by name, written under "Json/Dialogues/" before the world starts.
	std::vector<std::pair<std::string, std::string>> documents{};
	// Written in place of the typing sound.
	std::optional<ToneSpec> typingTone{};
};

// A game scene of nothing but the dialogue manager, on a mirror of the data folder that holds the
// test's own dialogue documents and print speed.
class DialogueStage
{
public:
	explicit DialogueStage(const DialogueStageOptions& someOptions) : myData(TARNWICK_DATA_DIR)
	{
		myData.Replace("Json/Data/Game.json", GameWithTuning(someOptions.printSpeed));
		for (const auto& [name, content] : someOptions.documents)
		{
			myData.Replace("Json/Dialogues/" + name + ".json", content);
		}
		if (someOptions.typingTone)
		{
			myData.Remove(ourTypingSound);
			WriteTone(myData.GetPath() / ourTypingSound, *someOptions.typingTone);
		}
		myWorld.emplace(SteppedWorldOptions{ .delta = someOptions.delta, .windowSize = someOptions.windowSize, .dataFolder = myData.GetPath(),
			.emptyScenes = true });
		SceneManager::LoadScene("Game");
		myWorld->Step();
		GameObjectManager::CreateGameObject("Essentials", {}, {})->AddComponent<DialogueManager>();
	}

	SteppedWorld& World() { return *myWorld; }
	static DialogueManager& Manager() { return *DialogueManager::GetInstance().Raw(); }

	// Queued; the next step builds the box, whose first printing frame is the step after.
	void Queue(const std::string& aName)
	{
		Manager().Enqueue(aName);
		myWorld->Step();
	}

	static Ptr<GameObject> Box() { return GameObjectManager::Find("Dialogue"); }
	static Ptr<Dialogue> GetDialogue() { return Box()->GetComponent<Dialogue>(); }
	static bool IsShown(const std::string& aPart) { return GameObjectManager::Find(aPart)->IsActiveInHierarchy(); }

	// The box's text, its wrapped lines joined.
	static std::string Shown()
	{
		std::string shown;
		for (const Vesk::Text& line : Box()->GetComponentInChildren<TextBox>()->GetLines())
		{
			shown += line.GetText();
		}
		return shown;
	}

	// Rumbles that began on the virtual pad.
	std::size_t CountRumbleOnsets() { return CountRumbles(myWorld->GetPad().GetRumbles()); }

private:
	static constexpr const char* ourTypingSound = "SoundEffects/UI/Dialogue.wav";

	// The test's print speed, and rumbles the pad can count.
	static std::string GameWithTuning(const float aPrintSpeed)
	{
		std::vector<std::pair<std::string, std::string>> tunings = ourCountableRumbles;
		tunings.emplace_back("\"PrintSpeed\": 40", "\"PrintSpeed\": " + std::to_string(aPrintSpeed));
		return TunedGameDocument(tunings);
	}

	MirroredFolder myData;
	std::optional<SteppedWorld> myWorld;
};
