/*
 * Scans the manager's whole object list for exact name matches, testing each pointer for expiry
 * before dereferencing it.
 */
#pragma once

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"

#include <string>

// How many live objects bear the name.
inline int CountObjectsNamed(const std::string& aName)
{
	int count = 0;
	for (Ptr<GameObject>& object : GameObjectManager::GetGameObjects())
	{
		count += !object.Expired() && object->GetName() == aName ? 1 : 0;
	}
	return count;
}
