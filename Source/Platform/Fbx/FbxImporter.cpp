/*
 * Loads an FBX file in two steps. Initialize reads the whole file into memory and checks its kind
 * and version; Import parses those bytes, binary or text, into a document and builds the scene
 * from it. The steps share the bytes and the is-FBX flag, and report failure by a status and a
 * false return. Import releases the bytes, so each import needs its own Initialize.
 */
#include "Platform/Fbx/FbxImporter.h"

#include "Platform/Fbx/FbxAsciiReader.h"
#include "Platform/Fbx/FbxBinaryReader.h"
#include "Platform/Fbx/FbxLimits.h"
#include "Platform/Fbx/FbxManager.h"
#include "Platform/Fbx/FbxScene.h"
#include "Platform/Fbx/FbxSceneBuilder.h"
#include "Platform/Fbx/FbxSceneError.h"
#include "Platform/Fbx/FbxVersion.h"

#include <fstream>
#include <iterator>
#include <new>
#include <string_view>

const FbxClassId FbxImporter::ClassId{ "FbxImporter", &FbxObject::ClassId };

FbxImporter* FbxImporter::Create(FbxManager* aManager, const char* aName)
{
	return aManager != nullptr ? aManager->Adopt(std::unique_ptr<FbxImporter>(new FbxImporter(aManager, aName))) : nullptr;
}

bool FbxImporter::Fail(FbxStatus::EStatusCode aCode, const std::string& aMessage)
{
	myStatus.SetCode(aCode, aMessage);
	return false;
}

bool FbxImporter::Initialize(const char* aFileName, int, FbxIOSettings*)
{
	// The previous file's state goes first, so that a failed open cannot leave Import working on
	// old bytes.
	myStatus.Clear();
	myIsFbx = false;
	myBytes.clear();
	// Opened at its end so that tellg gives the size; the seek back to the start must come before
	// the read.
	std::ifstream file(aFileName, std::ios::binary | std::ios::ate);
	if (!file)
	{
		return Fail(FbxStatus::eFailure, std::string("Cannot open the file ") + aFileName);
	}
	const std::streamoff size = file.tellg();
	// The size is bounded before the buffer is allocated. A failed tellg gives -1 and is refused
	// here too.
	if (size < 0 || static_cast<std::size_t>(size) > Platform::MaximumFbxFileBytes)
	{
		return Fail(FbxStatus::eInvalidFile, "The file is larger than any model");
	}
	myBytes.resize(static_cast<std::size_t>(size));
	file.seekg(0);
	if (!file.read(reinterpret_cast<char*>(myBytes.data()), size))
	{
		return Fail(FbxStatus::eFailure, std::string("Cannot read the file ") + aFileName);
	}
	const std::string_view text(reinterpret_cast<const char*>(myBytes.data()), myBytes.size());
	myIsFbx = Platform::IsFbxBinary(myBytes) || Platform::IsFbxAscii(text);
	if (!myIsFbx)
	{
		return Fail(FbxStatus::eInvalidFile, "The file is not an FBX file");
	}
	// A file whose version cannot be found is left to the reader, which says what is wrong with it.
	const std::uint32_t version = Platform::IsFbxBinary(myBytes) ? Platform::FindFbxBinaryVersion(myBytes) : Platform::FindFbxAsciiVersion(text);
	if (version != 0 && !Platform::IsSupportedFbxVersion(version))
	{
		// Import relies on this flag, so an unsupported version has to clear it although the file
		// is FBX.
		myIsFbx = false;
		return Fail(FbxStatus::eInvalidFileVersion, Platform::DescribeUnsupportedFbxVersion(version));
	}
	return true;
}

bool FbxImporter::Import(FbxScene* aScene, bool)
{
	if (!myIsFbx || aScene == nullptr)
	{
		return Fail(FbxStatus::eFailure, "The importer holds no FBX file");
	}
	Platform::FbxDocument document;
	std::string error;
	const std::string_view text(reinterpret_cast<const char*>(myBytes.data()), myBytes.size());
	const bool read = Platform::IsFbxBinary(myBytes) ? Platform::ReadFbxBinary(myBytes, document, error) : Platform::ReadFbxAscii(text, document, error);
	// Freed before the scene is built to lower peak memory, so the document must not point into
	// the bytes. clear alone would keep the capacity.
	myBytes.clear();
	myBytes.shrink_to_fit();
	if (!read)
	{
		return Fail(FbxStatus::eInvalidFile, "The file is corrupt: " + error);
	}
	// Scene building reports bad content by exception; it is turned into a status here, so callers
	// only test the result.
	try
	{
		Platform::BuildFbxScene(document, *aScene);
	}
	catch (const Platform::FbxSceneError& failure)
	{
		return Fail(FbxStatus::eInvalidFile, std::string("The file is corrupt: ") + failure.what());
	}
	catch (const std::bad_alloc&)
	{
		return Fail(FbxStatus::eInsufficientMemory, "Out of memory while building the scene");
	}
	myAnimStackCount = aScene->GetSrcObjectCount<FbxAnimStack>();
	return true;
}
