/*
 * Models materials and the textures that feed them. A material records declared channel names
 * separately from the objects connected to each channel, and FindProperty consults the connections
 * first, then the declarations. Connected objects are held as plain pointers that the material
 * does not delete, so they have to stay alive for as long as the material is queried.
 */
#pragma once

#include "Platform/Fbx/FbxProperty.h"

#include <map>
#include <set>
#include <string>
#include <vector>

// A material: its channels are properties named as below, with textures connected to them.
class FbxSurfaceMaterial : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	// Lookups compare these strings exactly, so a channel must be declared or connected under the
	// same spelling to be found.
	static constexpr const char* sEmissive = "EmissiveColor";
	static constexpr const char* sAmbient = "AmbientColor";
	static constexpr const char* sDiffuse = "DiffuseColor";
	static constexpr const char* sSpecular = "SpecularColor";
	static constexpr const char* sShininess = "ShininessExponent";
	static constexpr const char* sBump = "Bump";
	static constexpr const char* sNormalMap = "NormalMap";
	static constexpr const char* sTransparentColor = "TransparentColor";
	static constexpr const char* sReflection = "ReflectionColor";
	static constexpr const char* sDisplacementColor = "DisplacementColor";
	static constexpr const char* sVectorDisplacementColor = "VectorDisplacementColor";

	// Case-sensitive by name; an invalid property when the material neither declares the name
	// nor has anything connected to it.
	FbxProperty FindProperty(const char* aName) const;

	// Declaring a name twice has no further effect, since the names form a set.
	void DeclareProperty(const std::string& aName) { myDeclared.insert(aName); }
	// Sources keep their connection order, and connecting one object twice lists it twice. The
	// name need not be declared, because FindProperty finds it through the connection alone.
	void ConnectToProperty(const std::string& aName, FbxObject* aSource) { myConnections[aName].push_back(aSource); }

private:
	std::set<std::string> myDeclared;
	std::map<std::string, std::vector<FbxObject*>> myConnections;
};

class FbxTexture : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }
};

class FbxFileTexture : public FbxTexture
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	// Both name pointers are valid only until SetFileNames replaces the strings.
	const char* GetFileName() const { return myFileName.c_str(); }
	const char* GetRelativeFileName() const { return myRelativeFileName.c_str(); }
	void SetFileNames(const std::string& aFileName, const std::string& aRelativeFileName)
	{
		myFileName = aFileName;
		myRelativeFileName = aRelativeFileName;
	}

private:
	std::string myFileName;
	std::string myRelativeFileName;
};

// Blends the textures connected to it as sources.
class FbxLayeredTexture : public FbxTexture
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }
};
