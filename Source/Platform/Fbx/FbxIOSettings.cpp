/*
 * Creates settings objects that are handed to their manager, and looks up switches by name.
 */
#include "Platform/Fbx/FbxIOSettings.h"

#include "Platform/Fbx/FbxManager.h"

const FbxClassId FbxIOSettings::ClassId{ "FbxIOSettings", &FbxObject::ClassId };

FbxIOSettings* FbxIOSettings::Create(FbxManager* aManager, const char* aName)
{
	return aManager != nullptr ? aManager->Adopt(std::unique_ptr<FbxIOSettings>(new FbxIOSettings(aManager, aName))) : nullptr;
}

bool FbxIOSettings::GetBoolProp(const char* aName, bool aDefault) const
{
	// Uses find, because operator[] would insert an entry for an unknown name and does not work on
	// a const map.
	const auto found = myValues.find(aName);
	return found != myValues.end() ? found->second : aDefault;
}
