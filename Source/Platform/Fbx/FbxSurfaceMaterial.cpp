/*
 * Looks up material channels by name and defines the class ids that place both texture kinds under
 * FbxTexture.
 */
#include "Platform/Fbx/FbxSurfaceMaterial.h"

const FbxClassId FbxSurfaceMaterial::ClassId{ "FbxSurfaceMaterial", &FbxObject::ClassId };
const FbxClassId FbxTexture::ClassId{ "FbxTexture", &FbxObject::ClassId };
const FbxClassId FbxFileTexture::ClassId{ "FbxFileTexture", &FbxTexture::ClassId };
const FbxClassId FbxLayeredTexture::ClassId{ "FbxLayeredTexture", &FbxTexture::ClassId };

FbxProperty FbxSurfaceMaterial::FindProperty(const char* aName) const
{
	const std::string name(aName);
	const auto connected = myConnections.find(name);
	if (connected != myConnections.end())
	{
		return FbxProperty(connected->second);
	}
	// A declared name without connections still yields a property, built from an empty source
	// list.
	return myDeclared.contains(name) ? FbxProperty(std::vector<FbxObject*>()) : FbxProperty();
}
