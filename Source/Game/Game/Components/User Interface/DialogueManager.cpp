/*
 * Plays dialogue names first in, first out, one box at a time. Enqueue just stores a name; Update
 * takes it out and hands it to StartDialogue, which reads the document before it creates a box.
 * The pointer to the box expiring is what tells Update that the dialogue is over, and
 * myEndedRaised lets the ended event out once for each one started.
 */
#include "Game/Game/Components/User Interface/DialogueManager.h"

#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/Other/JsonParser.h"
#include "Game/Game/Components/User Interface/Dialogue.h"
#include "Game/Game/Components/User Interface/DialogueDocument.h"
#include "Game/Game/Components/User Interface/DialoguePrefab.h"
#include "Platform/System/Assert.h"

#include <iostream>
#include <optional>

DialogueManager* DialogueManager::ourInstance = nullptr;

namespace
{
	std::optional<DialogueDocument> ReadOrReport(const std::string& aName)
	{
		try
		{
			// Other exceptions than DocumentError pass through to the caller.
			return DialogueDocument::Read(aName);
		}
		catch (const JsonParser::DocumentError& anError)
		{
			std::cerr << anError.what() << "\nDialogue \"" << aName << "\" is skipped." << std::endl;
			return std::nullopt;
		}
	}
}

DialogueManager::DialogueManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

DialogueManager::~DialogueManager()
{
	ourInstance = nullptr;
}

Ptr<DialogueManager> DialogueManager::GetInstance()
{
	return ourInstance == nullptr ? Ptr<DialogueManager>() : ourInstance->GetSelf().StaticCast<DialogueManager>();
}

void DialogueManager::Enqueue(const std::string& aName)
{
	myQueue.push_back(aName);
}

void DialogueManager::StartDialogue(const std::string& aName)
{
	CU_ASSERT(myDialogue.Expired());
	const std::optional<DialogueDocument> document = ReadOrReport(aName);
	if (!document)
	{
		return;
	}
	myDialogue = GameObjectManager::Instantiate<DialoguePrefab>({}, {})->GetComponent<Dialogue>();
	myDialogue->Load(*document);
	myCurrentName = aName;
	myEndedRaised = false;
	myOnDialogueStarted.Raise(aName);
}

bool DialogueManager::IsRunning() const
{
	return !myDialogue.Expired();
}

Event<std::string>& DialogueManager::GetOnDialogueStarted()
{
	return myOnDialogueStarted;
}

Event<std::string>& DialogueManager::GetOnDialogueEnded()
{
	return myOnDialogueEnded;
}

// The ended event of one dialogue and the start of the next come in the first frame without the
// finished box. Names that cannot be read are passed over in the same frame.
void DialogueManager::Update()
{
	if (IsRunning())
	{
		return;
	}
	if (!myEndedRaised)
	{
		// Set before the event: a listener that starts a dialogue clears the flag again, and
		// setting it afterwards would lose that dialogue's ended event.
		myEndedRaised = true;
		myOnDialogueEnded.Raise(myCurrentName);
	}
	// Asked even before the first name, since a listener of the ended event may have started a
	// dialogue itself.
	while (!myQueue.empty() && !IsRunning())
	{
		// A copy, taken out of the queue before the start, so that a listener may enqueue more
		// names without touching the one in use.
		const std::string name = myQueue.front();
		myQueue.erase(myQueue.begin());
		StartDialogue(name);
	}
}
