#pragma once

#include "Game/Game/Scripted Events/ScriptedEvent.h"

#include <memory>
#include <vector>

// Runs the scripted events of the scene, once per logic frame after the destroy sweep; a scene change
// clears them.
class ScriptedEventManager
{
public:
	ScriptedEventManager();
	~ScriptedEventManager();
	ScriptedEventManager(const ScriptedEventManager&) = delete;
	ScriptedEventManager& operator=(const ScriptedEventManager&) = delete;

	// Begins the event's first step; the event advances from the next Update on.
	static void Add(std::unique_ptr<ScriptedEvent> anEvent);
	// Deletes every scripted event; does nothing while no ScriptedEventManager exists.
	static void Clear();
	// Advances the running scripted events and drops the finished ones.
	static void Update();

private:
	static ScriptedEventManager* ourInstance;

	std::vector<std::unique_ptr<ScriptedEvent>> myEvents;
};
