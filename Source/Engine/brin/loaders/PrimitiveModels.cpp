/*
 * Builds the vertices and indices of a cube and a flat square from constant tables, without
 * touching the device. Both shapes use four vertices and two triangles per face, and both pass
 * through one helper that fills a vertex. Corner order in the tables decides the winding, so it
 * must stay in step with the normals and texture coordinates.
 */
#include "Engine/brin/loaders/PrimitiveModels.h"

#include <array>

namespace Vesk
{
	namespace
	{
		using Vector = std::array<float, 3>;

		// One flat side: normal, tangent, binormal and colour are shared by its four corners,
		// which run in order round the edge.
		struct Face
		{
			std::array<Vector, 4> myCorners;
			Vector myNormal;
			Vector myTangent;
			Vector myBinormal;
			std::array<float, 4> myColor;
		};

		// Matched to the corners by index: on the first face, corner 0 at (50, -50, 50) gets (0,
		// 1).
		constexpr std::array<std::array<float, 2>, 4> ourCubeFaceUVs{ { { 0, 1 }, { 0, 0 }, { 1, 0 }, { 1, 1 } } };

		// In each face the cross product of the first edge and the second points along the normal.
		// For the first face, (0, 100, 0) x (-100, 0, 0) gives +z. Reordering corners can turn a
		// face's triangles round.
		constexpr std::array<Face, 6> ourCubeFaces{ {
			{ { { { 50, -50, 50 }, { 50, 50, 50 }, { -50, 50, 50 }, { -50, -50, 50 } } }, { 0, 0, 1 }, { 1, 0, 0 }, { 0, -1, 0 }, { 1, 1, 1, 1 } },
			{ { { { -50, -50, 50 }, { -50, 50, 50 }, { -50, 50, -50 }, { -50, -50, -50 } } }, { -1, 0, 0 }, { 0, 0, 1 }, { 0, -1, 0 }, { 1, 0, 0, 1 } },
			{ { { { -50, -50, -50 }, { -50, 50, -50 }, { 50, 50, -50 }, { 50, -50, -50 } } }, { 0, 0, -1 }, { 1, 0, 0 }, { 0, -1, 0 }, { 0, 1, 0, 1 } },
			{ { { { 50, -50, -50 }, { 50, 50, -50 }, { 50, 50, 50 }, { 50, -50, 50 } } }, { 1, 0, 0 }, { 0, 0, -1 }, { 0, -1, 0 }, { 0, 0, 1, 1 } },
			{ { { { 50, 50, 50 }, { 50, 50, -50 }, { -50, 50, -50 }, { -50, 50, 50 } } }, { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 1, 1, 0, 1 } },
			{ { { { -50, -50, 50 }, { -50, -50, -50 }, { 50, -50, -50 }, { 50, -50, 50 } } }, { 0, -1, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 1, 0, 1, 1 } },
		} };

		// Fills only the first colour and texture coordinate sets; the other sets and the joint
		// data keep the defaults of ModelVertex. The position gets w = 1, as a point.
		ModelVertex MakeVertex(const Vector& aPosition, const std::array<float, 2>& aUV, const Vector& aNormal, const Vector& aTangent,
			const Vector& aBinormal, const std::array<float, 4>& aColor)
		{
			ModelVertex vertex;
			vertex.position = { aPosition[0], aPosition[1], aPosition[2], 1.0f };
			vertex.colors[0] = aColor;
			vertex.uvs[0] = aUV;
			vertex.normal = aNormal;
			vertex.tangent = aTangent;
			vertex.binormal = aBinormal;
			return vertex;
		}
	}

	PrimitiveGeometry MakeCubeGeometry()
	{
		PrimitiveGeometry cube;
		// Corners are not shared between faces, because normals and colours differ: 6 faces give
		// 24 vertices and 36 indices.
		for (uint32_t face = 0; face < ourCubeFaces.size(); ++face)
		{
			const Face& data = ourCubeFaces[face];
			for (std::size_t corner = 0; corner < 4; ++corner)
			{
				cube.myVertices.push_back(MakeVertex(data.myCorners[corner], ourCubeFaceUVs[corner], data.myNormal, data.myTangent,
					data.myBinormal, data.myColor));
			}
			// Both triangles share the diagonal from corner 0 to corner 2. Face 2 starts at vertex
			// 8 and gives 8, 9, 10 and 8, 10, 11.
			const uint32_t first = face * 4;
			cube.myIndices.insert(cube.myIndices.end(), { first, first + 1, first + 2, first, first + 2, first + 3 });
		}
		return cube;
	}

	PrimitiveGeometry MakePlaneGeometry()
	{
		constexpr std::array<Vector, 4> corners{ { { -50, 0, 50 }, { 50, 0, 50 }, { 50, 0, -50 }, { -50, 0, -50 } } };
		// u grows with x, and v grows as z falls.
		constexpr std::array<std::array<float, 2>, 4> uvs{ { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 } } };
		PrimitiveGeometry plane;
		for (std::size_t corner = 0; corner < 4; ++corner)
		{
			plane.myVertices.push_back(MakeVertex(corners[corner], uvs[corner], { 0, 1, 0 }, { 1, 0, 0 }, { 0, 0, 1 }, { 1, 1, 1, 1 }));
		}
		plane.myIndices = { 0, 1, 2, 0, 2, 3 };
		return plane;
	}
}
