#pragma once

#include "Platform/Fbx/Fbx.h"

#include <gtest/gtest.h>

#include <string>

namespace FbxTestSupport
{
	inline std::string DataPath(const std::string& aName)
	{
		return std::string(TARNWICK_TEST_DATA) + "/Platform/Fbx/Data/" + aName;
	}

	// A file imported as it stands: file axes, file unit, polygons untouched.
	class ImportedFile
	{
	public:
		ImportedFile() : myManager(FbxManager::Create()) {}
		~ImportedFile() { myManager->Destroy(); }
		ImportedFile(const ImportedFile&) = delete;
		ImportedFile& operator=(const ImportedFile&) = delete;

		// False with the status message in GetError when the file cannot be read.
		bool Load(const std::string& aPath)
		{
			myImporter = FbxImporter::Create(myManager, "");
			myScene = FbxScene::Create(myManager, "Test");
			const bool loaded = myImporter->Initialize(aPath.c_str()) && myImporter->Import(myScene);
			myError = myImporter->GetStatus().GetErrorString();
			return loaded;
		}

		FbxScene& GetScene() { return *myScene; }
		FbxImporter& GetImporter() { return *myImporter; }
		const std::string& GetError() const { return myError; }
		FbxNode& GetNode(const char* aName)
		{
			FbxNode* node = myScene->FindNodeByName(aName);
			EXPECT_NE(node, nullptr) << aName;
			return *node;
		}

	private:
		FbxManager* myManager;
		FbxImporter* myImporter = nullptr;
		FbxScene* myScene = nullptr;
		std::string myError;
	};

	// Element (row, column) of the column-vector matrix.
	inline double MathElement(const FbxAMatrix& aMatrix, int aRow, int aColumn)
	{
		return aMatrix.Get(aColumn, aRow);
	}

	inline FbxVector4 Transform(const FbxAMatrix& aMatrix, double aX, double aY, double aZ)
	{
		return aMatrix.MultT(FbxVector4(aX, aY, aZ));
	}
}
