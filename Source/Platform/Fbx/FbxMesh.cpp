/*
 * Answers polygon, corner and deformer queries over flat index arrays, and builds tangent layers
 * on request. Polygon starts point into one shared list of control point indices, so sizes are
 * differences between starts and corners are offsets from them. Bad polygon, corner or deformer
 * indices give -1 or null, while a bad control point index is asserted.
 */
#include "Platform/Fbx/FbxMesh.h"

#include "Platform/Fbx/FbxTangentGenerator.h"

#include <algorithm>

const FbxClassId FbxMesh::ClassId{ "FbxMesh", &FbxNodeAttribute::ClassId };

FbxVector4 FbxMesh::GetControlPointAt(int anIndex) const
{
	CU_ASSERT(anIndex >= 0 && anIndex < GetControlPointsCount() && "Control point out of range");
	return myControlPoints[static_cast<std::size_t>(anIndex)];
}

int FbxMesh::GetPolygonSize(int aPolygon) const
{
	if (aPolygon < 0 || aPolygon >= GetPolygonCount())
	{
		return -1;
	}
	const std::size_t polygon = static_cast<std::size_t>(aPolygon);
	// The extra final start lets the last polygon work like the rest: starts {0, 4, 7} give sizes
	// 4 and 3.
	return myPolygonStarts[polygon + 1] - myPolygonStarts[polygon];
}

int FbxMesh::GetPolygonVertexIndex(int aPolygon) const
{
	return aPolygon >= 0 && aPolygon < GetPolygonCount() ? myPolygonStarts[static_cast<std::size_t>(aPolygon)] : -1;
}

int FbxMesh::GetPolygonVertex(int aPolygon, int aCorner) const
{
	// The size is -1 for a bad polygon, so this test also rejects every corner of one before the
	// starts are read.
	if (aCorner < 0 || aCorner >= GetPolygonSize(aPolygon))
	{
		return -1;
	}
	return myPolygonVertices[static_cast<std::size_t>(myPolygonStarts[static_cast<std::size_t>(aPolygon)] + aCorner)];
}

bool FbxMesh::GenerateTangentsData(int aUVSetIndex, bool anOverwrite, bool anIgnoreTangentFlip)
{
	// Existing layers are kept only when both lists are filled; if either is empty, both are
	// rebuilt.
	if (!anOverwrite && !myTangents.empty() && !myBinormals.empty())
	{
		return true;
	}
	const FbxGeometryElementUV* uvs = GetElementUV(aUVSetIndex);
	const FbxGeometryElementNormal* normals = GetElementNormal(0);
	if (uvs == nullptr || normals == nullptr)
	{
		return false;
	}
	// Built before the old layers are cleared, and after the early return, so a missing UV set or
	// missing normals leaves them as they were.
	Platform::FbxTangentFrames frames = Platform::GenerateTangentFrames(*this, *uvs, *normals, anIgnoreTangentFlip);
	myTangents.clear();
	myBinormals.clear();
	myTangents.push_back(std::move(frames.tangents));
	myBinormals.push_back(std::move(frames.binormals));
	return true;
}

int FbxMesh::GetDeformerCount(FbxDeformer::EDeformerType aType) const
{
	return static_cast<int>(std::count_if(myDeformers.begin(), myDeformers.end(),
		[aType](const FbxDeformer* aDeformer) { return aDeformer->GetDeformerType() == aType; }));
}

FbxDeformer* FbxMesh::GetDeformer(int anIndex, FbxDeformer::EDeformerType aType) const
{
	int remaining = anIndex;
	for (FbxDeformer* deformer : myDeformers)
	{
		// The counter drops only on a type match, so anIndex counts within that type; a negative
		// index never meets zero and gives null.
		if (deformer->GetDeformerType() == aType && remaining-- == 0)
		{
			return deformer;
		}
	}
	return nullptr;
}

void FbxMesh::SetPolygons(std::vector<int> aPolygonVertices, std::vector<int> aPolygonStarts)
{
	// GetPolygonSize reads one start past its polygon and relies on this closing total.
	CU_ASSERT(!aPolygonStarts.empty() && aPolygonStarts.back() == static_cast<int>(aPolygonVertices.size()) &&
		"Polygon starts must end with the polygon vertex count");
	myPolygonVertices = std::move(aPolygonVertices);
	myPolygonStarts = std::move(aPolygonStarts);
}

std::vector<FbxLayerElement*> FbxMesh::GetAllElements() const
{
	std::vector<FbxLayerElement*> elements;
	const auto add = [&elements](const auto& aList)
	{
		for (const auto& element : aList)
		{
			elements.push_back(element.get());
		}
	};
	add(myUVs);
	add(myNormals);
	add(myTangents);
	add(myBinormals);
	add(myColors);
	add(myMaterials);
	return elements;
}
