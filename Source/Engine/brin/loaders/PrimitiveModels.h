#pragma once

#include "Engine/brin/models/ModelVertex.h"

#include <cstdint>
#include <vector>

namespace Vesk
{
	struct PrimitiveGeometry
	{
		std::vector<ModelVertex> myVertices;
		std::vector<uint32_t> myIndices;
	};

	// Edge 100 about the origin, four vertices per face, each face in its own colour.
	PrimitiveGeometry MakeCubeGeometry();
	// 100 by 100 in the plane y = 0, facing up.
	PrimitiveGeometry MakePlaneGeometry();
}
