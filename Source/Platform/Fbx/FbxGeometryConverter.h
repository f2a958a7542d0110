#pragma once

class FbxManager;
class FbxScene;

class FbxGeometryConverter
{
public:
	explicit FbxGeometryConverter(FbxManager*) {}

	// Splits every polygon of every mesh into triangles in the polygon's plane (a fan for convex
	// ones), carrying the per-corner and per-polygon layer entries along. Both methods give the
	// same result; polygons of fewer than three corners are dropped.
	bool Triangulate(FbxScene* aScene, bool aReplace, bool aLegacy = false);
};
