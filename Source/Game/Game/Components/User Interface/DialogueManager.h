#pragma once

#include "Game/Engine/GO System/Component.h"
#include "Game/Engine/Other/Event.h"
#include "Game/Engine/Other/Ptr.h"

#include <string>
#include <vector>

class Dialogue;

// Plays queued dialogues one after another, each in a box of its own, and tells its listeners when
// each starts and ends. One lives in every game scene.
class DialogueManager final : public Component
{
public:
	DialogueManager();
	~DialogueManager() override;
	DialogueManager(const DialogueManager&) = delete;
	DialogueManager& operator=(const DialogueManager&) = delete;

	// Empty while no manager lives.
	static Ptr<DialogueManager> GetInstance();

	// "Json/Dialogues/<name>" plays once the dialogues queued before it have ended.
	void Enqueue(const std::string& aName);
	// Requires that no dialogue runs. A document that cannot be read is reported and skipped: no
	// box, no input layer, no events.
	void StartDialogue(const std::string& aName);
	bool IsRunning() const;

	Event<std::string>& GetOnDialogueStarted();
	Event<std::string>& GetOnDialogueEnded();

	void Update() override;

private:
	static DialogueManager* ourInstance;

	std::vector<std::string> myQueue;
	Ptr<Dialogue> myDialogue;
	std::string myCurrentName;
	Event<std::string> myOnDialogueStarted;
	Event<std::string> myOnDialogueEnded;
	bool myEndedRaised = true;
};
