/*
 * Owns one FBX file's importer and scene for the length of a load. The constructor checks the
 * path, then creates the importer from the shared manager, so InitImporter must have run first.
 * Problems up to opening the file throw, while a failed import is only recorded, for the caller to
 * test with WasImported and raise with CheckStatus.
 */
#include "External/VeskFBXImporter/source/Importer/ImportedScene.h"

#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <filesystem>

namespace FBXImporter
{
	namespace
	{
		void CheckIsFile(const std::string& aPath)
		{
			const std::filesystem::file_status status = std::filesystem::status(std::filesystem::path(aPath));
			if (!std::filesystem::exists(status))
			{
				Throw("The file does not exist.");
			}
			if (std::filesystem::is_directory(status))
			{
				Throw("The path is a directory.");
			}
			if (!std::filesystem::is_regular_file(status))
			{
				Throw("The path is not a regular file.");
			}
		}
	}

	ImportedScene::ImportedScene(const std::string& aPath, Purpose aPurpose) : myPurpose(aPurpose)
	{
		CheckIsFile(aPath);
		ImporterInternals& internals = GetInternals();
		myImporter = FbxImporter::Create(internals.manager, "");
		if (myImporter == nullptr)
		{
			Throw(aPurpose == Purpose::Model ? std::string("Failed to create the FBX Importer! Did you call InitImporter()?")
											 : std::string("Failed to create the FBX Importer! Error was: the importer is not initialised."));
		}
		// The -1 lets the SDK detect the format itself, which is why IsFBX is still asked
		// afterwards: another format the SDK can read would open too.
		if (!myImporter->Initialize(aPath.c_str(), -1, internals.ioSettings) || !myImporter->IsFBX())
		{
			// The destructor does not run for a constructor that throws.
			const std::string message = std::string(myImporter->GetStatus().GetErrorString()) + ".";
			// The message was copied first, because the error text belongs to the importer
			// destroyed here.
			myImporter->Destroy();
			Throw(message);
		}
		myScene = FbxScene::Create(internals.manager, "The Scene");
		myImported = myImporter->Import(myScene, false);
	}

	ImportedScene::~ImportedScene()
	{
		// After DestroyImporter the manager has already taken both with it.
		if (GetInternals().manager == nullptr)
		{
			return;
		}
		if (myScene != nullptr)
		{
			myScene->Destroy();
		}
		if (myImporter != nullptr)
		{
			myImporter->Destroy();
		}
	}

	void ImportedScene::CheckStatus() const
	{
		const FbxStatus& status = myImporter->GetStatus();
		if (status.GetCode() != FbxStatus::eSuccess)
		{
			Throw(std::string(myPurpose == Purpose::Model ? "Failed to import the model. " : "Failed to import the animation. ") + status.GetErrorString());
		}
	}
}
