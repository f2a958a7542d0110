#pragma once

#include "External/VeskFBXImporter/source/Importer/FBXRecords.h"
#include "Engine/brin/models/Animation.h"
#include "Engine/brin/models/ModelVertex.h"
#include "Engine/brin/models/Skeleton.h"

#include <memory>
#include <vector>

namespace Vesk
{
	class Model;

	// The importer's records in the engine's forms.

	// A colour set whose four components add up to exactly 0 becomes white.
	ModelVertex ConvertVertex(const FBXImporter::FBXVertex& aVertex);
	std::vector<ModelVertex> ConvertVertices(const std::vector<FBXImporter::FBXVertex>& someVertices);
	// Inverse bind matrices turned into the row-vector convention. Asserts at most 64 joints.
	Skeleton ConvertSkeleton(const FBXImporter::FBXSkeleton& aSkeleton);
	// The model's meshes, then the first level of each LOD group.
	std::vector<const FBXImporter::FBXMesh*> CollectMeshes(const FBXImporter::FBXModel& aModel);
	// Empty, with a message, for a frame rate of 0 or less. Joints of aModel that the clip has no
	// key for are named on the error stream.
	std::shared_ptr<Animation> ConvertAnimation(const FBXImporter::FBXAnimation& anAnimation, const std::string& aPath, const Model* aModel);
}
