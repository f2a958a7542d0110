#pragma once

#include "Platform/Fbx/FbxObject.h"

#include <string>
#include <vector>

// A named property of an object, with the objects connected to it (the textures of a material
// channel). Found only when the object declares the property or something is connected to it.
class FbxProperty
{
public:
	FbxProperty() = default;
	explicit FbxProperty(std::vector<FbxObject*> aSources) : mySources(std::move(aSources)), myValid(true) {}

	bool IsValid() const { return myValid; }

	int GetSrcObjectCount(const FbxCriteria& aCriteria) const { return CountObjectsOfClass(mySources, aCriteria); }
	FbxObject* GetSrcObject(const FbxCriteria& aCriteria, int anIndex = 0) const
	{
		return FindObjectOfClass(mySources, aCriteria, anIndex);
	}

private:
	std::vector<FbxObject*> mySources;
	bool myValid = false;
};
