#pragma once

// Stand-in: only what the scene switch and the game world call until the scripted events are built.
class ScriptedEventManager
{
public:
	ScriptedEventManager();
	~ScriptedEventManager();
	ScriptedEventManager(const ScriptedEventManager&) = delete;
	ScriptedEventManager& operator=(const ScriptedEventManager&) = delete;

	// Deletes every scripted event; does nothing while no ScriptedEventManager exists.
	static void Clear();
	// Advances the running scripted events and drops the finished ones.
	static void Update();

private:
	static ScriptedEventManager* ourInstance;
};
