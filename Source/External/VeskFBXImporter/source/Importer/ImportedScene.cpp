#include "External/VeskFBXImporter/source/Importer/ImportedScene.h"

#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <filesystem>

namespace FBXImporter
{
	ImportedScene::ImportedScene(const std::string& aPath, Purpose aPurpose) : myPurpose(aPurpose)
	{
		if (!std::filesystem::exists(std::filesystem::path(aPath)))
		{
			Throw("FBX File not found! (" + aPath + ")");
		}
		ImporterInternals& internals = GetInternals();
		myImporter = FbxImporter::Create(internals.manager, "");
		if (myImporter == nullptr)
		{
			Throw(aPurpose == Purpose::Model ? std::string("Failed to create the FBX Importer! Did you call InitImporter()?")
											 : std::string("Failed to create the FBX Importer! Error was: the importer is not initialised."));
		}
		if (!myImporter->Initialize(aPath.c_str(), -1, internals.ioSettings) || !myImporter->IsFBX())
		{
			// The destructor does not run for a constructor that throws.
			const std::string message = std::string("Failed to initialize the FBX Importer! Error was: ") + myImporter->GetStatus().GetErrorString() + ".";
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
