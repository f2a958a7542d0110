/*
 * Cuts the polygons of a scene's meshes into triangles, in place. The local helper collects the
 * new corner list together with the old corner and old polygon each entry came from, then reorders
 * the layer elements by those sources. The polygons are replaced last, because the loop still
 * reads the old ones.
 */
#include "Platform/Fbx/FbxGeometryConverter.h"

#include "Platform/Fbx/FbxMesh.h"
#include "Platform/Fbx/FbxPolygonTriangulation.h"
#include "Platform/Fbx/FbxScene.h"

namespace
{
	void Triangulate(FbxMesh& aMesh)
	{
		std::vector<int> polygonVertices;
		std::vector<int> starts{ 0 };
		std::vector<int> cornerSources;
		std::vector<int> polygonSources;
		std::vector<FbxVector4> corners;
		std::vector<std::array<int, 3>> triangles;
		for (int polygon = 0; polygon < aMesh.GetPolygonCount(); ++polygon)
		{
			const int first = aMesh.GetPolygonVertexIndex(polygon);
			corners.clear();
			for (int corner = 0; corner < aMesh.GetPolygonSize(polygon); ++corner)
			{
				corners.push_back(aMesh.GetControlPointAt(aMesh.GetPolygonVertex(polygon, corner)));
			}
			triangles.clear();
			Platform::TriangulatePolygon(corners, triangles);
			for (const std::array<int, 3>& triangle : triangles)
			{
				for (const int corner : triangle)
				{
					polygonVertices.push_back(aMesh.GetPolygonVertex(polygon, corner));
					// Sources index the old mesh-wide corner list: triangle {0, 2, 3} of a polygon
					// whose first corner is 6 takes entries 6, 8 and 9.
					cornerSources.push_back(first + corner);
				}
				starts.push_back(static_cast<int>(polygonVertices.size()));
				polygonSources.push_back(polygon);
			}
		}
		for (FbxLayerElement* element : aMesh.GetAllElements())
		{
			// Entries kept by control point or for the whole mesh stay valid, since cutting adds
			// and moves no points.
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
