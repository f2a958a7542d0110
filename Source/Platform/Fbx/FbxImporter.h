#pragma once

#include "Platform/Fbx/FbxObject.h"
#include "Platform/Fbx/FbxRecord.h"
#include "Platform/Fbx/FbxStatus.h"

#include <string>
#include <vector>

class FbxIOSettings;
class FbxManager;
class FbxScene;

// Reads one FBX file (binary or ASCII 7.x) into a scene. Failures leave their reason in the status.
class FbxImporter : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	static FbxImporter* Create(FbxManager* aManager, const char* aName);

	// Opens the file and checks that it is FBX of a supported version. aFileFormat -1 detects it.
	bool Initialize(const char* aFileName, int aFileFormat = -1, FbxIOSettings* aSettings = nullptr);
	bool IsFBX() const { return myIsFbx; }
	// Fills the scene with the file's content. The import is always blocking.
	bool Import(FbxScene* aScene, bool aNonBlocking = false);
	int GetAnimStackCount() const { return myAnimStackCount; }
	FbxStatus& GetStatus() { return myStatus; }

private:
	FbxImporter(FbxManager* aManager, const char* aName) : FbxObject(aManager, aName) {}

	bool Fail(FbxStatus::EStatusCode aCode, const std::string& aMessage);

	FbxStatus myStatus;
	std::vector<std::uint8_t> myBytes;
	bool myIsFbx = false;
	int myAnimStackCount = 0;
};
