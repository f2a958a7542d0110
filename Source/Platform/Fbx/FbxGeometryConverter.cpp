#include "Platform/Fbx/FbxGeometryConverter.h"

#include "Platform/Fbx/FbxMesh.h"
#include "Platform/Fbx/FbxScene.h"

namespace
{
	void Triangulate(FbxMesh& aMesh)
	{
		std::vector<int> polygonVertices;
		std::vector<int> starts{ 0 };
		std::vector<int> cornerSources;
		std::vector<int> polygonSources;
		for (int polygon = 0; polygon < aMesh.GetPolygonCount(); ++polygon)
		{
			const int first = aMesh.GetPolygonVertexIndex(polygon);
			for (int corner = 1; corner + 1 < aMesh.GetPolygonSize(polygon); ++corner)
			{
				for (const int k : { 0, corner, corner + 1 })
				{
					polygonVertices.push_back(aMesh.GetPolygonVertex(polygon, k));
					cornerSources.push_back(first + k);
				}
				starts.push_back(static_cast<int>(polygonVertices.size()));
				polygonSources.push_back(polygon);
			}
		}
		for (FbxLayerElement* element : aMesh.GetAllElements())
		{
			if (element->GetMappingMode() == FbxLayerElement::eByPolygonVertex)
			{
				element->Remap(cornerSources);
			}
			else if (element->GetMappingMode() == FbxLayerElement::eByPolygon)
			{
				element->Remap(polygonSources);
			}
		}
		aMesh.SetPolygons(std::move(polygonVertices), std::move(starts));
	}
}

bool FbxGeometryConverter::Triangulate(FbxScene* aScene, bool, bool)
{
	for (FbxMesh* mesh : aScene->GetMeshes())
	{
		::Triangulate(*mesh);
	}
	return true;
}
