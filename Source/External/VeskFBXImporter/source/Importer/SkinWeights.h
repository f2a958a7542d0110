#pragma once

#include "External/VeskFBXImporter/source/Importer/FBXRecords.h"
#include "Platform/Fbx/Fbx.h"

#include <cstdint>
#include <vector>

namespace FBXImporter
{
	struct Influence
	{
		std::uint32_t bone = 0;
		float weight = 0.0f;
	};

	// Per control point, at most four bone influences: the strongest ones, in recorded order of
	// strength, rescaled to the total of all recorded ones when some had to be dropped. Writes each
	// bone's bind pose from the first cluster that binds it; a later cluster with another matrix is
	// reported on the console and ignored. Clusters whose bone is not in the skeleton are skipped.
	std::vector<std::vector<Influence>> ReadSkinWeights(FbxNode* aNode, FbxMesh* aMesh, FBXSkeleton& aSkeleton);
}
