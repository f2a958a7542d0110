#pragma once

// Stand-in: only what the scene switch calls until the scripted events are built.
class ScriptedEventManager
{
public:
	ScriptedEventManager();
	~ScriptedEventManager();
	ScriptedEventManager(const ScriptedEventManager&) = delete;
	ScriptedEventManager& operator=(const ScriptedEventManager&) = delete;

	// Deletes every scripted event; does nothing while no ScriptedEventManager exists.
	static void Clear();

private:
	static ScriptedEventManager* ourInstance;
};
