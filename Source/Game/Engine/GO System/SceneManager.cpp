#include "Game/Engine/GO System/SceneManager.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/text/TextService.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Engine/GO System/ParticleEngine.h"
#include "Game/Engine/Other/Debugger.h"
#include "Game/Game/Scenes/GameScene.h"
#include "Game/Game/Scenes/MenuScene.h"
#include "Game/Game/Scenes/PrerollScene.h"
#include "Game/Game/Scripted Events/ScriptedEventManager.h"
#include "Platform/System/Assert.h"
#include "Platform/System/Heap.h"

#include <utility>

SceneManager* SceneManager::ourInstance = nullptr;

SceneManager::SceneManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

SceneManager::~SceneManager()
{
	// Cleared so that no caller reaches a dead manager and a new one can be made.
	ourInstance = nullptr;
}

namespace
{
	// After the new scene has made its texts, so that the fonts both scenes show are kept.
	void ReleaseUnusedFonts()
	{
		if (const Vesk::Engine* engine = Vesk::Engine::GetInstance(); engine != nullptr && engine->GetTextService() != nullptr)
		{
			engine->GetTextService()->ReleaseUnusedFonts();
		}
	}
}

SceneManager* SceneManager::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

std::vector<std::shared_ptr<Scene>> SceneManager::MakeGameScenes()
{
	return { std::make_shared<PrerollScene>(), std::make_shared<MenuScene>(), std::make_shared<GameScene>() };
}

void SceneManager::Init()
{
	Init(MakeGameScenes());
}

void SceneManager::Init(std::vector<std::shared_ptr<Scene>> someScenes)
{
	myScenes = std::move(someScenes);
	mySceneCount = static_cast<int>(myScenes.size());
	for (int index = 0; index < mySceneCount; ++index)
	{
		Scene& scene = *myScenes[static_cast<std::size_t>(index)];
		scene.GetIndex() = index;
		scene.Init();
	}
	SetScene(0);
}

void SceneManager::LoadScene(const std::string& aName)
{
	SceneManager* manager = GetInstance();
	for (const std::shared_ptr<Scene>& scene : manager->myScenes)
	{
		if (scene->GetName() == aName)
		{
			manager->myPendingScene = static_cast<std::uint32_t>(scene->GetIndex());
			return;
		}
	}
	CU_ASSERT(false && "No scene has that name");
}

void SceneManager::ReloadScene()
{
	SceneManager* manager = GetInstance();
	manager->myPendingScene = static_cast<std::uint32_t>(manager->myCurrentScene->GetIndex());
}

Ptr<Scene>& SceneManager::GetCurrentScene()
{
	return GetInstance()->myCurrentScene;
}

void SceneManager::SetScene(const int& anIndex)
{
	CU_ASSERT(anIndex >= 0 && anIndex < mySceneCount && "Scene index out of range");
	myCurrentScene = Ptr<Scene>(myScenes[static_cast<std::size_t>(anIndex)]);
	myCurrentScene->Load();
	GameObjectManager::BroadcastOnSceneLoaded();
}

void SceneManager::Update()
{
	if (myPendingScene != NoPendingScene)
	{
		const int pendingScene = static_cast<int>(myPendingScene);
		myPendingScene = NoPendingScene;
		if (!myCurrentScene.Expired())
		{
			myCurrentScene->OnUnload();
			myCurrentScene = Ptr<Scene>();
			GameObjectManager::ClearScene(false);
			ParticleEngine::Clear();
			ScriptedEventManager::Clear();
			GameObjectManager::BroadcastOnSceneUnloaded();
		}
		SetScene(pendingScene);
		ReleaseUnusedFonts();
		// What the old scene freed lies between live blocks; given back now, under the load's fade,
		// the process does not stay at the highest mark of every scene it has been through.
		HeapCompact(GetProcessHeap(), 0);
	}
	if (!myCurrentScene.Expired() && Debugger::IsOverlayEnabled())
	{
		Debugger::Log(0, "Scene: (" + std::to_string(myCurrentScene->GetIndex()) + ") " + myCurrentScene->GetName());
	}
}
