#pragma once

#include "Platform/Fbx/FbxMesh.h"

#include <memory>

namespace Platform
{
	struct FbxTangentFrames
	{
		std::unique_ptr<FbxGeometryElementTangent> tangents;
		std::unique_ptr<FbxGeometryElementBinormal> binormals;
	};

	// Tangents and binormals per polygon vertex, orthogonal to the corner's normal. Each polygon is
	// read as a fan of triangles; corners sharing a control point and a UV share one tangent.
	// Unless anIgnoreFlip is set, the binormal follows the direction of increasing V.
	FbxTangentFrames GenerateTangentFrames(const FbxMesh& aMesh, const FbxGeometryElementUV& aUVs,
		const FbxGeometryElementNormal& aNormals, bool anIgnoreFlip);
}
