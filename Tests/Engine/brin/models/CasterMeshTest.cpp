/*
 * Checks that MergeCasterCorners joins corners that agree in position, bone indices and bone
 * weights, whatever their normals, and keeps the others apart. Each test compares the merged
 * vertex count, then has ExpectSamePlaces follow both index lists to show that no triangle corner
 * moved. The cube covers whole geometry, the hand-built corners one difference at a time.
 */
#include "Engine/brin/loaders/PrimitiveModels.h"
#include "Engine/brin/models/CasterMesh.h"

#include <gtest/gtest.h>

#include <vector>

using Vesk::ModelVertex;

namespace
{
	ModelVertex Corner(float anX, float aBone, float aWeight, float aNormalX)
	{
		ModelVertex vertex;
		vertex.position = { anX, 0.0f, 0.0f, 1.0f };
		vertex.boneIndices = { aBone, 0.0f, 0.0f, 0.0f };
		vertex.boneWeights = { aWeight, 0.0f, 0.0f, 0.0f };
		vertex.normal = { aNormalX, 0.0f, 0.0f };
		return vertex;
	}

	// Every triangle lands where it did: each merged corner has the position and skinning of the
	// corner it stands for.
	void ExpectSamePlaces(const std::vector<ModelVertex>& someVertices, const std::vector<uint32_t>& someIndices,
		const Vesk::CasterMesh& aMerged)
	{
		// Stops here on a mismatch, since the loop reads both index lists at the same position and
		// would run past the end of a shorter merged list.
		ASSERT_EQ(aMerged.myIndices.size(), someIndices.size());
		for (std::size_t index = 0; index < someIndices.size(); ++index)
		{
			const ModelVertex& whole = someVertices[someIndices[index]];
			const ModelVertex& merged = aMerged.myVertices[aMerged.myIndices[index]];
			EXPECT_EQ(merged.position, whole.position) << "index " << index;
			EXPECT_EQ(merged.boneIndices, whole.boneIndices) << "index " << index;
			EXPECT_EQ(merged.boneWeights, whole.boneWeights) << "index " << index;
		}
	}
}

TEST(CasterMeshTest, TheCubesFaceCornersMergeIntoItsEightCorners)
{
	const Vesk::PrimitiveGeometry cube = Vesk::MakeCubeGeometry();
	const Vesk::CasterMesh merged = Vesk::MergeCasterCorners(cube.myVertices, cube.myIndices);
	EXPECT_EQ(merged.myVertices.size(), 8u);
	ExpectSamePlaces(cube.myVertices, cube.myIndices, merged);
}

TEST(CasterMeshTest, CornersMergeOnlyWhenPlaceAndSkinningAgree)
{
	struct Case
	{
		const char* name;
		ModelVertex other;
		std::size_t merged;
	};
	const ModelVertex first = Corner(1.0f, 2.0f, 1.0f, 1.0f);
	const Case cases[] = {
		{ "another normal", Corner(1.0f, 2.0f, 1.0f, -1.0f), 1 },
		{ "another position", Corner(1.5f, 2.0f, 1.0f, 1.0f), 2 },
		{ "another joint", Corner(1.0f, 3.0f, 1.0f, 1.0f), 2 },
		{ "another weight", Corner(1.0f, 2.0f, 0.5f, 1.0f), 2 },
		
	};
	for (const Case& test : cases)
	{
		// With only the normal changed, all three become one vertex; otherwise the two copies of
		// first still merge across the one between them, leaving 2.
		const std::vector<ModelVertex> vertices{ first, test.other, first };
		const std::vector<uint32_t> indices{ 0, 1, 2, 2, 1, 0 };
		const Vesk::CasterMesh merged = Vesk::MergeCasterCorners(vertices, indices);
		EXPECT_EQ(merged.myVertices.size(), test.merged) << test.name;
		ExpectSamePlaces(vertices, indices, merged);
	}
}
