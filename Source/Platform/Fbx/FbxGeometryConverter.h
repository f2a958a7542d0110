#pragma once

class FbxManager;
class FbxScene;

class FbxGeometryConverter
{
public:
	explicit FbxGeometryConverter(FbxManager*) {}

	// Splits every polygon of every mesh into a fan of triangles (exact for convex polygons),
	// carrying the per-corner and per-polygon layer entries along. Both methods give the same
	// result; polygons of fewer than three corners are dropped.
	bool Triangulate(FbxScene* aScene, bool aReplace, bool aLegacy = false);
};
