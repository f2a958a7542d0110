#pragma once

#include "Platform/Fbx/Fbx.h"

#include <string>

namespace FBXImporter
{
	// One file opened and imported for one load. The scene and its importer are destroyed with
	// this object, whether the load succeeds or throws.
	class ImportedScene
	{
	public:
		enum class Purpose
		{
			Model,
			Animation
		};

		// Throws when the path is no file, the importer cannot be made, or the file is not FBX.
		ImportedScene(const std::string& aPath, Purpose aPurpose);
		~ImportedScene();
		ImportedScene(const ImportedScene&) = delete;
		ImportedScene& operator=(const ImportedScene&) = delete;

		// False when the import failed; the scene is then not to be read.
		bool WasImported() const { return myImported; }
		FbxScene* GetScene() const { return myScene; }
		FbxImporter* GetImporter() const { return myImporter; }
		// Throws the import-failure message when the importer's status is not success.
		void CheckStatus() const;

	private:
		Purpose myPurpose;
		FbxImporter* myImporter = nullptr;
		FbxScene* myScene = nullptr;
		bool myImported = false;
	};
}
