/*
 * Creates and deletes the manager on the heap, and frees single objects by address; an address it
 * doesn't own is ignored.
 */
#include "Platform/Fbx/FbxManager.h"

#include <algorithm>

FbxManager* FbxManager::Create()
{
	return new FbxManager();
}

void FbxManager::Destroy()
{
	delete this;
}

void FbxManager::DestroyObject(FbxObject* anObject)
{
	const auto found = std::find_if(myObjects.begin(), myObjects.end(), [anObject](const auto& anOwned) { return anOwned.get() == anObject; });
	if (found != myObjects.end())
	{
		myObjects.erase(found);
	}
}
