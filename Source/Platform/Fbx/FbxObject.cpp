/*
 * Tests class membership by walking parent links, and uses that test to count and pick connected
 * objects. Deletion is passed on to the manager.
 */
#include "Platform/Fbx/FbxObject.h"

#include "Platform/Fbx/FbxManager.h"

#include <algorithm>

const FbxClassId FbxObject::ClassId{ "FbxObject", nullptr };

bool FbxClassId::Is(const FbxClassId& aClassId) const
{
	for (const FbxClassId* current = this; current != nullptr; current = current->myParent)
	{
		// Ids are compared by address, not by name, so each class needs one single ClassId object.
		if (current == &aClassId)
		{
			return true;
		}
	}
	return false;
}

int CountObjectsOfClass(const std::vector<FbxObject*>& anObjects, const FbxCriteria& aCriteria)
{
	return static_cast<int>(std::count_if(anObjects.begin(), anObjects.end(),
		[&aCriteria](const FbxObject* anObject) { return anObject->GetClassId().Is(aCriteria.GetClassId()); }));
}

FbxObject* FindObjectOfClass(const std::vector<FbxObject*>& anObjects, const FbxCriteria& aCriteria, int anIndex)
{
	int remaining = anIndex;
	for (FbxObject* object : anObjects)
	{
		// Only matches use up the index, so valid indices run from 0 to CountObjectsOfClass - 1
		// for the same criteria.
		if (object->GetClassId().Is(aCriteria.GetClassId()) && remaining-- == 0)
		{
			return object;
		}
	}
	return nullptr;
}

int FbxObject::GetSrcObjectCount(const FbxCriteria& aCriteria) const
{
	return CountObjectsOfClass(mySources, aCriteria);
}

FbxObject* FbxObject::GetSrcObject(const FbxCriteria& aCriteria, int anIndex) const
{
	return FindObjectOfClass(mySources, aCriteria, anIndex);
}

void FbxObject::Destroy()
{
	// Does nothing without a manager. If the manager owns the object, it is already deleted when
	// the call returns.
	if (myManager != nullptr)
	{
		myManager->DestroyObject(this);
	}
}
