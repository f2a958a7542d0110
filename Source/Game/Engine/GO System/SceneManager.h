#pragma once

#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/Other/Ptr.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// Owns the scenes, knows the current one and switches scenes at the start of a logic frame,
// on request by name.
class SceneManager
{
public:
	SceneManager();
	~SceneManager();
	SceneManager(const SceneManager&) = delete;
	SceneManager& operator=(const SceneManager&) = delete;

	static SceneManager* GetInstance();

	// The pre-roll, the menu and the game scene, in that order.
	static std::vector<std::shared_ptr<Scene>> GameScenes();
	// Takes the scenes, indexed in the given order, and loads the first one at once.
	void Init(std::vector<std::shared_ptr<Scene>> someScenes = GameScenes());
	// The change happens in the next Update; of several requests before it, the last counts.
	static void LoadScene(const std::string& aName);
	static void ReloadScene();
	static Ptr<Scene>& GetCurrentScene();
	void SetScene(const int& anIndex);
	void Update();

private:
	static constexpr std::uint32_t NoPendingScene = 0xFFFFFFFF;
	static SceneManager* ourInstance;

	int mySceneCount = -1;
	std::uint32_t myPendingScene = NoPendingScene;
	Ptr<Scene> myCurrentScene;
	std::vector<std::shared_ptr<Scene>> myScenes;
};
