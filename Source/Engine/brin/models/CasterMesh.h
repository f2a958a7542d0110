#pragma once

#include "Engine/brin/models/ModelVertex.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	// A mesh as a pass that needs only where it lands draws it: corners that agree in position and
	// skinning merged into one, the triangles unchanged. A mesh shaded face by face repeats every
	// corner once per face for its normals, and each repeat costs the skinning again.
	struct CasterMesh
	{
		std::vector<ModelVertex> myVertices;
		std::vector<uint32_t> myIndices;
	};

	// Corners merge only when their values agree bit for bit, so the merged mesh lands exactly where
	// the whole one does. The first corner of each place keeps its other values.
	CasterMesh MergeCasterCorners(const std::vector<ModelVertex>& someVertices, const std::vector<uint32_t>& someIndices);
}
