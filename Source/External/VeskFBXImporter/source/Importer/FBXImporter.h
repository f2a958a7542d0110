#pragma once

#include "External/VeskFBXImporter/source/Importer/FBXRecords.h"
#include "Platform/Fbx/Fbx.h"

#include <exception>
#include <memory>
#include <string>
#include <vector>

// Turns FBX files into plain model and animation records. Every failure is thrown: messages as
// std::runtime_error (nested), a layer element of an unusable reference mode as
// FBXImporter::InvalidReferenceMode. One caller at a time.
namespace FBXImporter
{
	struct ImporterInternals
	{
		FbxManager* manager = nullptr;
		FbxIOSettings* ioSettings = nullptr;
		std::unique_ptr<FbxGeometryConverter> geometryConverter;
		FbxAxisSystem axisSystem;
	};

	class InvalidReferenceMode : public std::exception
	{
	public:
		const char* what() const noexcept override { return "Invalid Reference Mode!"; }
	};

	void InitImporter();
	void DestroyImporter();
	ImporterInternals& GetInternals();

	// Always true when it returns. Scenes are converted to centimetres, triangulated and turned
	// into the engine's axes before anything is read.
	bool LoadModel(const std::string& aPath, FBXModel& anOut, bool aRegenerateTangents, bool aMergeDuplicateVertices);
	// Every frame of the file's first animation stack, in centimetres and the engine's axes.
	bool LoadAnimation(const std::string& aPath, FBXAnimation& anOut);

	// Row r of the result is row r - 1 of the FBX matrix: no transposition.
	Vesk::Matrix4x4 ConvertMatrix(FbxAMatrix aMatrix);

	bool ReadMesh(FbxScene* aScene, FbxNode* aNode, FBXSkeleton& aSkeleton, std::vector<FBXMesh>& anOutMeshes, bool aMergeDuplicateVertices);
	// One normal, tangent or binormal for a corner; a mapping that holds nothing there leaves anOut.
	void ReadLayerElement(const FbxLayerElementTemplate<FbxVector4>* anElement, int aControlPoint, int aPolygonVertex, int aPolygon, double (&anOut)[3]);
	// The direct-array entry of an element for a corner, or -1 for none; throws InvalidReferenceMode
	// unless the element is read directly or through its index array.
	int ResolveLayerIndex(const FbxLayerElement& anElement, int aControlPoint, int aPolygonVertex, int aPolygon);
	std::uint64_t HashVertex(const FBXVertex& aVertex);
	std::size_t CollectMeshNodes(FbxNode* aNode, std::vector<FbxNode*>& aNodes);
	std::size_t CollectLodGroupNodes(FbxNode* aNode, std::vector<FbxNode*>& aNodes);

	void ReadMaterial(FbxSurfaceMaterial* aMaterial, FBXMaterial& anOut);
	FBXTexture ReadTexture(FbxSurfaceMaterial* aMaterial, const char* aPropertyName);
	bool ReadSkeleton(FbxNode* aNode, FBXSkeleton& aSkeleton, std::vector<FBXBone>& anEvents, std::vector<FBXSocket>& aSockets, std::int32_t aParent);

	// The part of a name after its last ':'.
	std::string GetShortName(const std::string& aName);
	// Raises aMessage as a std::runtime_error nested with whatever is being handled.
	[[noreturn]] void Throw(const std::string& aMessage);
}
