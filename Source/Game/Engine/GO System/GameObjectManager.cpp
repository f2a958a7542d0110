/*
 * Keeps the game objects alive through one list of shared pointers in creation order and walks
 * that list for each phase of a frame. The static functions reach the list through ourInstance:
 * creating or listing objects needs a living manager, while searching, counting, clearing and the
 * scene broadcasts also cope with none. Removal is delayed, so a marked object stays in the list
 * until DestroyMarked sweeps it, unless a scene clear or the manager's own end drops it first.
 */
#include "Game/Engine/GO System/GameObjectManager.h"

#include "Game/Engine/Other/Debugger.h"
#include "Game/Engine/Physics/Physics.h"

GameObjectManager* GameObjectManager::ourInstance = nullptr;

GameObjectManager::GameObjectManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

GameObjectManager::~GameObjectManager()
{
	{
		// Taken out of the list first, so that a destructor that looks at it finds it whole.
		std::vector<std::shared_ptr<GameObject>> objects;
		objects.swap(myGameObjects);
	}
	// Cleared so that no caller reaches a dead manager and a new one can be made.
	ourInstance = nullptr;
}

GameObjectManager* GameObjectManager::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

Ptr<GameObject> GameObjectManager::CreateGameObject(const std::string& aName, const CommonUtilities::Vector3f& aPosition,
	const CommonUtilities::Vector3f& aRotation)
{
	const std::shared_ptr<GameObject> object = std::make_shared<GameObject>();
	object->SetName(aName);
	GetInstance()->Add(object, aPosition, aRotation);
	return Ptr<GameObject>(object);
}

void GameObjectManager::Add(const std::shared_ptr<GameObject>& anObject, const CommonUtilities::Vector3f& aPosition,
	const CommonUtilities::Vector3f& aRotation)
{
	myGameObjects.push_back(anObject);
	// Must come before AddComponent, which copies mySelf into the new component as its owner. The
	// Transform is added first because the component lookups start at index 1 and take index 0 to
	// be the Transform.
	anObject->mySelf = Ptr<GameObject>(anObject);
	anObject->myTransform = anObject->AddComponent<Transform>();
	anObject->myTransform->SetLocalPosition(aPosition);
	anObject->myTransform->SetLocalRotation(aRotation);
}

Ptr<GameObject> GameObjectManager::Find(const std::string& aName)
{
	if (ourInstance == nullptr)
	{
		return Ptr<GameObject>();
	}
	for (const std::shared_ptr<GameObject>& object : ourInstance->myGameObjects)
	{
		if (object->GetName() == aName)
		{
			return Ptr<GameObject>(object);
		}
	}
	return Ptr<GameObject>();
}

int GameObjectManager::GetGameObjectCount()
{
	if (ourInstance == nullptr)
	{
		return 0;
	}
	return static_cast<int>(ourInstance->myGameObjects.size());
}

std::vector<Ptr<GameObject>> GameObjectManager::GetGameObjects()
{
	std::vector<Ptr<GameObject>> objects;
	for (const std::shared_ptr<GameObject>& object : GetInstance()->myGameObjects)
	{
		objects.emplace_back(object);
	}
	return objects;
}

void GameObjectManager::Update()
{
	for (std::size_t index = 0; index < myGameObjects.size(); ++index)
	{
		// A callback may create objects and make the vector reallocate. This pointer to the object
		// survives that, where a reference to the list element would not.
		GameObject* object = myGameObjects[index].get();
		// Tested first: it is the cheaper test and, past an object's first frame, the usual answer.
		if (!object->myPendingStart.empty() && object->IsActiveInHierarchy())
		{
			object->StartPendingComponents();
		}
	}
	// A second pass, so that the objects started above have all had their start before the first
	// update of the frame runs.
	for (std::size_t index = 0; index < myGameObjects.size(); ++index)
	{
		GameObject* object = myGameObjects[index].get();
		if (object->IsActiveInHierarchy())
		{
			object->Update();
		}
	}
}

void GameObjectManager::DestroyMarked()
{
	for (std::size_t index = 0; index < myGameObjects.size(); ++index)
	{
		GameObject* object = myGameObjects[index].get();
		if (object->IsMarkedForDestroy() && object->IsActiveInHierarchy())
		{
			object->BroadcastOnDestroy();
		}
	}

	// Closes the gaps in place and keeps the order. With A, B, C, D and B marked, A stays at 0, B
	// moves to myDestroyed, C goes to 1 and D to 2, and the list is cut to 3.
	std::size_t kept = 0;
	for (std::size_t index = 0; index < myGameObjects.size(); ++index)
	{
		if (myGameObjects[index]->IsMarkedForDestroy())
		{
			myDestroyed.push_back(std::move(myGameObjects[index]));
		}
		else
		{
			if (kept != index)
			{
				myGameObjects[kept] = std::move(myGameObjects[index]);
			}
			++kept;
		}
	}
	myGameObjects.resize(kept);
	// Destroyed only once the list is whole again, in case a destructor looks at it.
	myDestroyed.clear();
}

void GameObjectManager::Render()
{
	// ForEachActiveObject fixes its count before the first call, so objects created by a callback
	// wait for the next walk, unlike in Update.
	ForEachActiveObject([](GameObject& anObject) { anObject.Render(); });
}

void GameObjectManager::ClearScene(const bool& anAll)
{
	if (ourInstance != nullptr)
	{
		ourInstance->ClearSceneObjects(anAll);
	}
	// Comes after the clear has let go of its objects, so that colliders that died with them are
	// already expired here.
	Physics::RemoveExpiredColliders();
}

void GameObjectManager::ClearSceneObjects(const bool& anAll)
{
	std::vector<std::shared_ptr<GameObject>> staying;
	for (std::size_t index = 0; index < myGameObjects.size(); ++index)
	{
		GameObject* object = myGameObjects[index].get();
		if (object->myDestroyOnSceneChange || anAll)
		{
			if (object->IsActiveInHierarchy())
			{
				object->BroadcastOnDestroy();
			}
		}
		else
		{
			staying.push_back(myGameObjects[index]);
		}
	}
	// After the swap the old list, with the leaving objects, belongs to the local vector. They are
	// released when it goes out of scope, by which time myGameObjects already holds just the
	// staying ones.
	myGameObjects.swap(staying);
}

void GameObjectManager::BroadcastOnSceneUnloaded()
{
	if (ourInstance != nullptr)
	{
		ourInstance->ForEachActiveObject([](GameObject& anObject) { anObject.BroadcastOnSceneUnloaded(); });
	}
}

void GameObjectManager::BroadcastOnSceneLoaded()
{
	if (ourInstance != nullptr)
	{
		ourInstance->ForEachActiveObject([](GameObject& anObject) { anObject.BroadcastOnSceneLoaded(); });
	}
}

void GameObjectManager::DebugDraw()
{
	ForEachActiveObject([](GameObject& anObject) { anObject.BroadcastDebugDraw(); });
}

void GameObjectManager::RegisterDebugDraw()
{
	Debugger::GetDrawCallbacks().Subscribe(this, &GameObjectManager::DebugDraw);
}
