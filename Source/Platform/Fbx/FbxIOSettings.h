#pragma once

#include "Platform/Fbx/FbxObject.h"

#include <map>
#include <string>

class FbxManager;

// Named import switches. The reader never imports texture media or extracts embedded data,
// whatever they say; they are kept for callers that set them.
class FbxIOSettings : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	static FbxIOSettings* Create(FbxManager* aManager, const char* aName);

	void SetBoolProp(const char* aName, bool aValue) { myValues[aName] = aValue; }
	bool GetBoolProp(const char* aName, bool aDefault) const;

private:
	FbxIOSettings(FbxManager* aManager, const char* aName) : FbxObject(aManager, aName) {}

	std::map<std::string, bool> myValues;
};
