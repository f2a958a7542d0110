#pragma once

#include "Platform/Fbx/FbxAMatrix.h"
#include "Platform/Fbx/FbxLayerElement.h"
#include "Platform/Fbx/FbxNodeAttribute.h"
#include "Platform/Fbx/FbxSkin.h"

#include <memory>
#include <string>
#include <vector>

// Polygons over shared control points. Corner k of polygon p is polygon vertex
// GetPolygonVertexIndex(p) + k; layer elements map their entries to control points, polygon
// vertices, polygons or the whole mesh.
class FbxMesh : public FbxNodeAttribute
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	FbxMesh() : FbxNodeAttribute(eMesh) {}

	int GetControlPointsCount() const { return static_cast<int>(myControlPoints.size()); }
	FbxVector4 GetControlPointAt(int anIndex) const;

	int GetPolygonCount() const { return static_cast<int>(myPolygonStarts.size()) - 1; }
	int GetPolygonSize(int aPolygon) const;
	// First polygon vertex of a polygon.
	int GetPolygonVertexIndex(int aPolygon) const;
	int GetPolygonVertexCount() const { return static_cast<int>(myPolygonVertices.size()); }
	// The control point at corner aCorner of aPolygon, or -1 for a corner the polygon lacks.
	int GetPolygonVertex(int aPolygon, int aCorner) const;

	int GetUVLayerCount() const { return GetElementUVCount(); }
	int GetElementUVCount() const { return static_cast<int>(myUVs.size()); }
	int GetElementTangentCount() const { return static_cast<int>(myTangents.size()); }
	int GetElementBinormalCount() const { return static_cast<int>(myBinormals.size()); }
	int GetElementVertexColorCount() const { return static_cast<int>(myColors.size()); }
	// Each returns null for an index past its elements.
	const FbxGeometryElementUV* GetElementUV(int anIndex = 0) const { return Find(myUVs, anIndex); }
	const FbxGeometryElementNormal* GetElementNormal(int anIndex = 0) const { return Find(myNormals, anIndex); }
	const FbxGeometryElementTangent* GetElementTangent(int anIndex = 0) const { return Find(myTangents, anIndex); }
	const FbxGeometryElementBinormal* GetElementBinormal(int anIndex = 0) const { return Find(myBinormals, anIndex); }
	const FbxGeometryElementVertexColor* GetElementVertexColor(int anIndex = 0) const { return Find(myColors, anIndex); }
	const FbxGeometryElementMaterial* GetElementMaterial(int anIndex = 0) const { return Find(myMaterials, anIndex); }

	// Per-polygon-vertex tangents and binormals from the normals and the UV set, averaged over the
	// corners that share a control point and a UV. Existing ones stay unless anOverwrite is set.
	// False when the mesh has no normals or no such UV set.
	bool GenerateTangentsData(int aUVSetIndex, bool anOverwrite = false, bool anIgnoreTangentFlip = false);

	int GetDeformerCount(FbxDeformer::EDeformerType aType) const;
	FbxDeformer* GetDeformer(int anIndex, FbxDeformer::EDeformerType aType) const;
	void AddDeformer(FbxDeformer* aDeformer) { myDeformers.push_back(aDeformer); }

	// Building and converting the mesh.
	std::vector<FbxVector4>& GetControlPointValues() { return myControlPoints; }
	// Polygon p covers polygon vertices starts[p] to starts[p + 1] - 1; the list ends with the total.
	void SetPolygons(std::vector<int> aPolygonVertices, std::vector<int> aPolygonStarts);
	std::vector<std::unique_ptr<FbxGeometryElementUV>>& GetUVElements() { return myUVs; }
	std::vector<std::unique_ptr<FbxGeometryElementNormal>>& GetNormalElements() { return myNormals; }
	std::vector<std::unique_ptr<FbxGeometryElementTangent>>& GetTangentElements() { return myTangents; }
	std::vector<std::unique_ptr<FbxGeometryElementBinormal>>& GetBinormalElements() { return myBinormals; }
	std::vector<std::unique_ptr<FbxGeometryElementVertexColor>>& GetColorElements() { return myColors; }
	std::vector<std::unique_ptr<FbxGeometryElementMaterial>>& GetMaterialElements() { return myMaterials; }
	// Every element, for checks and conversions that treat them alike.
	std::vector<FbxLayerElement*> GetAllElements() const;

private:
	template<typename T>
	static const T* Find(const std::vector<std::unique_ptr<T>>& anElements, int anIndex)
	{
		return anIndex >= 0 && anIndex < static_cast<int>(anElements.size()) ? anElements[static_cast<std::size_t>(anIndex)].get() : nullptr;
	}

	std::vector<FbxVector4> myControlPoints;
	std::vector<int> myPolygonVertices;
	std::vector<int> myPolygonStarts{ 0 };
	std::vector<std::unique_ptr<FbxGeometryElementUV>> myUVs;
	std::vector<std::unique_ptr<FbxGeometryElementNormal>> myNormals;
	std::vector<std::unique_ptr<FbxGeometryElementTangent>> myTangents;
	std::vector<std::unique_ptr<FbxGeometryElementBinormal>> myBinormals;
	std::vector<std::unique_ptr<FbxGeometryElementVertexColor>> myColors;
	std::vector<std::unique_ptr<FbxGeometryElementMaterial>> myMaterials;
	std::vector<FbxDeformer*> myDeformers;
};
