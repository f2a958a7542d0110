#pragma once

#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/Engine/Physics/Physics.h"
#include "Game/Game/Scripted Events/ScriptedEventManager.h"

#include <memory>
#include <vector>

// Owns the game-side managers, sets the game up once on the main thread before the logic thread
// starts and runs the game part of every logic frame on the logic thread.
class GameWorld
{
public:
	GameWorld() = default;
	GameWorld(const GameWorld&) = delete;
	GameWorld& operator=(const GameWorld&) = delete;

	// Throws std::runtime_error naming the file and the entry when "Json/Data/Game",
	// "Json/Data/PlayerBase" or an enemy's tuning document lacks a value the game reads, holds it in
	// the wrong shape, or holds a number its field cannot store.
	void Init();
	// The same with other scenes than the game's: for tests that build their own world.
	void Init(std::vector<std::shared_ptr<Scene>> someScenes);
	void Update();

private:
	void RegisterModelShaders();
	void BindDefaultActions();
	void LogCounts();
	void UpdateCameras();

	GameObjectManager myGameObjectManager;
	AudioManager myAudioManager;
	Physics myPhysics;
	SceneManager mySceneManager;
	ParticleEngine myParticleEngine;
	ScriptedEventManager myScriptedEventManager;
};
