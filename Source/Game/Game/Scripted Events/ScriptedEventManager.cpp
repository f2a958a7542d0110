/*
 * Static calls reach the one live instance through a pointer that the constructor sets and the
 * destructor clears. An event is begun before it is stored, and finished events are erased only
 * after the whole pass, so indices hold while steps run.
 */
#include "Game/Game/Scripted Events/ScriptedEventManager.h"

#include "Platform/System/Assert.h"

#include <algorithm>

ScriptedEventManager* ScriptedEventManager::ourInstance = nullptr;

ScriptedEventManager::ScriptedEventManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

ScriptedEventManager::~ScriptedEventManager()
{
	ourInstance = nullptr;
}

void ScriptedEventManager::Add(std::unique_ptr<ScriptedEvent> anEvent)
{
	CU_ASSERT(ourInstance != nullptr);
	CU_ASSERT(anEvent != nullptr);
	anEvent->Begin();
	ourInstance->myEvents.push_back(std::move(anEvent));
}

void ScriptedEventManager::Clear()
{
	if (ourInstance != nullptr)
	{
		ourInstance->myEvents.clear();
	}
}

void ScriptedEventManager::Update()
{
	CU_ASSERT(ourInstance != nullptr);
	std::vector<std::unique_ptr<ScriptedEvent>>& events = ourInstance->myEvents;
	// By index: a step may add an event, which then advances from the next frame on.
	const std::size_t running = events.size();
	for (std::size_t index = 0; index < running; ++index)
	{
		// Looked up afresh each pass, because an Add from a step may reallocate the vector.
		events[index]->Advance();
	}
	// An event added during this pass stays, unless it has no steps and so counts as finished.
	std::erase_if(events, [](const std::unique_ptr<ScriptedEvent>& anEvent) { return anEvent->IsFinished(); });
}
