#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/Other/Ptr.h"

#include <memory>
#include <string>
#include <type_traits>
#include <vector>

// Owns every GameObject and drives the lifecycle: creation, the start and update passes, the
// render and debug-draw passes, the destroy sweep and the scene clear. The walks index the list
// and read its size at every step, so objects created by callbacks are picked up without a queue.
class GameObjectManager
{
public:
	GameObjectManager();
	~GameObjectManager();
	GameObjectManager(const GameObjectManager&) = delete;
	GameObjectManager& operator=(const GameObjectManager&) = delete;

	static GameObjectManager* GetInstance();

	static Ptr<GameObject> CreateGameObject(const std::string& aName, const CommonUtilities::Vector3f& aPosition,
		const CommonUtilities::Vector3f& aRotation);
	// Creates a prefab object at the given place and runs its Build, which names it.
	template <typename TPrefab>
	static Ptr<TPrefab> Instantiate(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation);
	// The earliest created object of that exact name, marked and inactive ones included.
	static Ptr<GameObject> Find(const std::string& aName);
	static int GetGameObjectCount();
	// Every object in creation order, marked and inactive ones included.
	static std::vector<Ptr<GameObject>> GetGameObjects();

	void Update();
	void DestroyMarked();
	void Render();

	// Removes the objects that leave with the scene (all of them when anAll is set), calling
	// OnDisable and OnDestroy on those active in the hierarchy; the others keep their order.
	static void ClearScene(const bool& anAll);
	static void BroadcastOnSceneUnloaded();
	static void BroadcastOnSceneLoaded();

	void DebugDraw();
	void RegisterDebugDraw();

private:
	static GameObjectManager* ourInstance;

	void Add(const std::shared_ptr<GameObject>& anObject, const CommonUtilities::Vector3f& aPosition,
		const CommonUtilities::Vector3f& aRotation);
	void ClearSceneObjects(const bool& anAll);
	template <typename TCall>
	void ForEachActiveObject(const TCall& aCall);

	std::vector<std::shared_ptr<GameObject>> myGameObjects;
	std::vector<std::shared_ptr<GameObject>> myDestroyed;
};

template <typename TPrefab>
Ptr<TPrefab> GameObjectManager::Instantiate(const CommonUtilities::Vector3f& aPosition, const CommonUtilities::Vector3f& aRotation)
{
	static_assert(std::is_base_of_v<GameObject, TPrefab>, "A prefab is a GameObject");

	const std::shared_ptr<TPrefab> prefab = std::make_shared<TPrefab>();
	GetInstance()->Add(prefab, aPosition, aRotation);
	prefab->Build();
	return Ptr<TPrefab>(prefab);
}

template <typename TCall>
void GameObjectManager::ForEachActiveObject(const TCall& aCall)
{
	const std::size_t count = myGameObjects.size();
	for (std::size_t index = 0; index < count && index < myGameObjects.size(); ++index)
	{
		GameObject* object = myGameObjects[index].get();
		if (object->IsActiveInHierarchy())
		{
			aCall(*object);
		}
	}
}
