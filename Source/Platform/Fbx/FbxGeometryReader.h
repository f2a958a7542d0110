#pragma once

#include "Platform/Fbx/FbxMesh.h"
#include "Platform/Fbx/FbxRecord.h"

namespace Platform
{
	// Fills a mesh from a "Geometry" record: control points, polygons and layer elements. Polygon
	// corners must name existing control points and every layer element must hold the entries its
	// mapping reaches; otherwise FbxSceneError names the problem.
	void ReadFbxGeometry(const FbxRecord& aGeometry, FbxMesh& aMesh);
}
