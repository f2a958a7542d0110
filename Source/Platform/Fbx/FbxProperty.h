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
	FbxProperty(std::string aName, std::vector<FbxObject*> aSources) : myName(std::move(aName)), mySources(std::move(aSources)), myValid(true) {}

	bool IsValid() const { return myValid; }
	const char* GetName() const { return myName.c_str(); }

	int GetSrcObjectCount(const FbxCriteria& aCriteria) const { return CountObjectsOfClass(mySources, aCriteria); }
	FbxObject* GetSrcObject(const FbxCriteria& aCriteria, int anIndex = 0) const
	{
		return FindObjectOfClass(mySources, aCriteria, anIndex);
	}

private:
	std::string myName;
	std::vector<FbxObject*> mySources;
	bool myValid = false;
};
