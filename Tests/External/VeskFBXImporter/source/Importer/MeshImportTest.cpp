/*
 * Checks what the importer makes of mesh data: vertices and indices, layers, materials, bone
 * influences, levels of detail, bounds and the vertex hash. Most tests load a small file and
 * compare the result with values worked out from its contents. Where a test has to address a
 * certain corner it loads without merging, because then each triangle corner has its own vertex in
 * emitted order. The hash test needs no file and no importer.
 */
#include "ImporterTestSupport.h"

#include <cmath>

namespace
{
	using namespace ImporterTestSupport;
	using FBXImporter::FBXVertex;

	class FBXMeshImport : public ImporterTest
	{
	};

	TEST_F(FBXMeshImport, MergingSharesCornersThatAgreeInEveryAttribute)
	{
		struct Case
		{
			bool merge;
			std::size_t vertices;
		};
		// The cube has 12 triangles and so 36 corners. Merged, each of the 6 faces keeps its own 4
		// vertices, 24 in all and not 8, because corners of different faces do not agree in every
		// attribute. The index count stays at 36 either way.
		for (const Case& test : { Case{ true, 24 }, Case{ false, 36 } })
		{
			const FBXImporter::FBXModel model = LoadModel(DataPath("cube.fbx"), test.merge);
			ASSERT_EQ(model.meshes.size(), 1u);
			const FBXImporter::FBXMesh& mesh = model.meshes[0];
			EXPECT_EQ(mesh.vertices.size(), test.vertices) << "merge " << test.merge;
			ASSERT_EQ(mesh.indices.size(), 36u);
			for (std::size_t i = 0; i < mesh.indices.size(); ++i)
			{
				ASSERT_LT(mesh.indices[i], mesh.vertices.size());
				if (!test.merge)
				{
					// Without merging, corner i simply uses vertex i.
					EXPECT_EQ(mesh.indices[i], i);
				}
			}
		}
	}

	TEST_F(FBXMeshImport, MergedMeshDrawsTheSameTriangles)
	{
		// The mesh is copied out, since the loaded model is a temporary that ends with this
		// statement.
		const FBXImporter::FBXMesh merged = LoadModel(DataPath("cube.fbx"), true).meshes.at(0);
		const FBXImporter::FBXMesh separate = LoadModel(DataPath("cube.fbx"), false).meshes.at(0);
		for (std::size_t i = 0; i < merged.indices.size(); ++i)
		{
			// Compares the whole vertex behind each corner, so merging may change the numbering
			// but neither the triangle order nor any attribute that equality covers.
			EXPECT_EQ(merged.vertices[merged.indices[i]], separate.vertices[separate.indices[i]]) << "corner " << i;
		}
	}

	// layers.fbx: a quad (0, 1, 2, 3) and a triangle (1, 4, 2), split into the triangles
	// (0, 1, 2), (0, 2, 3) and (1, 4, 2); corner k of the file's polygons is polygon vertex k.
	class FBXLayerImport : public FBXMeshImport
	{
	protected:
		void SetUp() override
		{
			// The base set-up has to come first, because it initialises the importer that the load
			// needs.
			FBXMeshImport::SetUp();
			myModel = LoadModel(DataPath("layers.fbx"), false);
			ASSERT_EQ(myModel.meshes.size(), 1u);
			// Three triangles of three unmerged corners. Should this fail, the test bodies that
			// index up to 8 are not run.
			ASSERT_EQ(myModel.meshes[0].vertices.size(), 9u);
		}

		// Triangle corners in emitted order, as polygon vertices of the file.
		static constexpr int FilePolygonVertex[9] = { 0, 1, 2, 0, 2, 3, 4, 5, 6 };
		// An index is a valid corner number only because the model was loaded without merging.
		const FBXVertex& Corner(int anIndex) const { return myModel.meshes[0].vertices[static_cast<std::size_t>(anIndex)]; }

		FBXImporter::FBXModel myModel;
	};

	// Each set finds its value in its own way, and V is stored as 1 - V. Corner 7 is polygon
	// vertex 5: set 0 takes entry 4, (0.5, 0.5), and stays the same; set 1 takes entry 1, (0.75,
	// 0.25), and becomes (0.75, 0.75); set 2 goes by control point 4, (1, 0), and becomes (1, 1);
	// set 3 goes by the polygon vertex and gives (0.625, 0.5).
	TEST_F(FBXLayerImport, EachUVSetIsReadThroughItsOwnMappingAndIndices)
	{
		const float uvMap[5][2] = { { 0, 0 }, { 1, 0 }, { 1, 1 }, { 0, 1 }, { 0.5f, 0.5f } };
		const int uvMapIndex[7] = { 0, 1, 2, 3, 1, 4, 2 };
		const float detail[3][2] = { { 0.25f, 0.25f }, { 0.75f, 0.25f }, { 0.5f, 0.75f } };
		const int detailIndex[7] = { 2, 1, 0, 1, 0, 1, 2 };
		const int controlPoint[7] = { 0, 1, 2, 3, 1, 4, 2 };
		for (int corner = 0; corner < 9; ++corner)
		{
			const int pv = FilePolygonVertex[corner];
			const auto& uvs = Corner(corner).uvs;
			// The null entries are not read, as the loop below stops after the two sets that have
			// an index table.
			const float* expected[4] = { uvMap[uvMapIndex[pv]], detail[detailIndex[pv]], nullptr, nullptr };
			for (int set = 0; set < 2; ++set)
			{
				EXPECT_FLOAT_EQ(uvs[static_cast<std::size_t>(set)][0], expected[set][0]) << "corner " << corner << " set " << set;
				EXPECT_FLOAT_EQ(uvs[static_cast<std::size_t>(set)][1], 1.0f - expected[set][1]) << "corner " << corner << " set " << set;
			}
			const int cp = controlPoint[pv];
			const float planar[5][2] = { { 0, 0 }, { 0.5f, 0 }, { 0.5f, 0.5f }, { 0, 0.5f }, { 1, 0 } };
			EXPECT_FLOAT_EQ(uvs[2][0], planar[cp][0]) << "corner " << corner;
			EXPECT_FLOAT_EQ(uvs[2][1], 1.0f - planar[cp][1]) << "corner " << corner;
			EXPECT_FLOAT_EQ(uvs[3][0], 0.125f * static_cast<float>(pv)) << "corner " << corner;
			EXPECT_FLOAT_EQ(uvs[3][1], 0.5f) << "corner " << corner;
		}
	}

	TEST_F(FBXLayerImport, ColourSetsFollowEveryMappingAndOnlyFourAreRead)
	{
		for (int corner = 0; corner < 9; ++corner)
		{
			const int pv = FilePolygonVertex[corner];
			// The quad owns polygon vertices 0 to 3 and the triangle the rest. Sets 0 and 3 change
			// with the polygon, set 1 with the control point, and set 2 is the same everywhere.
			// Corner 6 is polygon vertex 4, so it expects the triangle's colours and, from control
			// point 1, 0.25 in set 1.
			const int polygon = pv < 4 ? 0 : 1;
			constexpr int controlPoint[7] = { 0, 1, 2, 3, 1, 4, 2 };
			const int cp = controlPoint[pv];
			const auto& colors = Corner(corner).colors;
			const std::array<float, 4> paint = polygon == 0 ? std::array<float, 4>{ 1, 0, 0, 1 } : std::array<float, 4>{ 0, 1, 0, 1 };
			EXPECT_EQ(colors[0], paint) << "corner " << corner;
			EXPECT_FLOAT_EQ(colors[1][0], 0.25f * static_cast<float>(cp)) << "corner " << corner;
			EXPECT_EQ(colors[2], (std::array<float, 4>{ 0.5f, 0.5f, 0.5f, 1 })) << "corner " << corner;
			const std::array<float, 4> face = polygon == 0 ? std::array<float, 4>{ 0, 0, 1, 1 } : std::array<float, 4>{ 1, 1, 0, 1 };
			EXPECT_EQ(colors[3], face) << "corner " << corner;
		}
	}

	// One material entry for the whole mesh selects slot 1 for every polygon.
	TEST_F(FBXLayerImport, AllSameMaterialMappingPutsEveryPolygonInItsSlot)
	{
		// Both materials are listed although the set-up found a single mesh, so a slot that no
		// polygon uses yields no mesh but still counts in the numbering.
		ASSERT_EQ(myModel.materials.size(), 2u);
		EXPECT_EQ(myModel.meshes[0].materialIndex, 1u);
		EXPECT_EQ(myModel.materials[1].name, "Used");
		EXPECT_EQ(myModel.meshes[0].name, "Quad");
	}

	TEST_F(FBXLayerImport, GeneratedTangentFramesAreOrthonormal)
	{
		for (int corner = 0; corner < 9; ++corner)
		{
			const FBXVertex& vertex = Corner(corner);
			const auto dot = [](const std::array<float, 3>& a, const std::array<float, 3>& b) { return a[0] * b[0] + a[1] * b[1] + a[2] * b[2]; };
			// A vector's dot product with itself is its squared length, which is 1 for a unit
			// vector.
			EXPECT_NEAR(dot(vertex.tangent, vertex.tangent), 1.0f, 1e-5f) << corner;
			EXPECT_NEAR(dot(vertex.binormal, vertex.binormal), 1.0f, 1e-5f) << corner;
			EXPECT_NEAR(dot(vertex.tangent, vertex.normal), 0.0f, 1e-5f) << corner;
			EXPECT_NEAR(dot(vertex.binormal, vertex.normal), 0.0f, 1e-5f) << corner;
		}
		// UV set 0 runs along +X on this quad.
		EXPECT_NEAR(Corner(0).tangent[0], 1.0f, 1e-5f);
	}

	TEST_F(FBXMeshImport, ModelWithoutSkeletonHasNoBoneInfluences)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("cube.fbx"));
		for (const FBXVertex& vertex : model.meshes.at(0).vertices)
		{
			// Index 0 is also a real bone in a skinned model, so it is the zero weights that mean
			// no influence.
			EXPECT_EQ(vertex.boneIndices, (std::array<std::uint32_t, 4>{}));
			EXPECT_EQ(vertex.boneWeights, (std::array<float, 4>{}));
		}
	}

	// Control point 0 of Body has six influences: Hip 0.3, Spine 0.25, Hand 0.2, Hip 0.05,
	// Spine 0.1, Hand 0.1. The four strongest stay, rescaled to the full total of 1.
	TEST_F(FBXMeshImport, MoreThanFourInfluencesKeepTheStrongestRenormalised)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("skeleton.fbx"), false);
		ASSERT_EQ(model.meshes.size(), 2u);
		const FBXVertex& vertex = model.meshes[0].vertices.at(0);
		// Influences are ranked one by one and not summed per bone, which is why bone 1, Spine,
		// appears twice. Its 0.1 ties with Hand's 0.1, and the one listed first stays.
		EXPECT_EQ(vertex.boneIndices, (std::array<std::uint32_t, 4>{ 0, 1, 2, 1 }));
		// The kept weights add up to 0.3 + 0.25 + 0.2 + 0.1 = 0.85. Dividing by that gives about
		// 0.353, 0.294, 0.235 and 0.118, which total 1 again.
		const float scale = 1.0f / 0.85f;
		const float expected[4] = { 0.3f * scale, 0.25f * scale, 0.2f * scale, 0.1f * scale };
		for (std::size_t slot = 0; slot < 4; ++slot)
		{
			EXPECT_NEAR(vertex.boneWeights[slot], expected[slot], 1e-5f) << slot;
		}
		const FBXVertex& single = model.meshes[0].vertices.at(1);
		EXPECT_EQ(single.boneIndices[0], 0u);
		EXPECT_EQ(single.boneWeights, (std::array<float, 4>{ 1, 0, 0, 0 }));
	}

	TEST_F(FBXMeshImport, ClustersOfNodesOutsideTheSkeletonAreSkipped)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("skeleton.fbx"), false);
		const FBXVertex& cape = model.meshes.at(1).vertices.at(1);
		// A skipped cluster takes up no slot: the one influence left sits in the first, and the
		// others stay zero.
		EXPECT_EQ(cape.boneIndices, (std::array<std::uint32_t, 4>{ 1, 0, 0, 0 }));
		EXPECT_EQ(cape.boneWeights, (std::array<float, 4>{ 1, 0, 0, 0 }));
	}

	// Body binds Spine with its mesh at the origin; Cape binds it 10 units lower. The first
	// binding stays and the other is reported.
	TEST_F(FBXMeshImport, TheFirstBindPoseOfABoneIsKept)
	{
		// The capture has to start before the load, as the report is written while the skeleton is
		// being built.
		testing::internal::CaptureStderr();
		const FBXImporter::FBXModel model = LoadModel(DataPath("skeleton.fbx"));
		const std::string report = testing::internal::GetCapturedStderr();
		const FBXImporter::FBXBone& spine = FindBone(model.skeleton, "Spine");
		EXPECT_FLOAT_EQ(spine.bindPoseInverse(2, 4), -10.0f);
		// The report uses the full name with its namespace, while FindBone looks up the short one.
		EXPECT_NE(report.find("Armature:Spine"), std::string::npos) << report;
		const FBXImporter::FBXBone& hand = FindBone(model.skeleton, "Hand");
		EXPECT_FLOAT_EQ(hand.bindPoseInverse(1, 4), -5.0f);
		EXPECT_FLOAT_EQ(hand.bindPoseInverse(2, 4), -10.0f);
	}

	TEST_F(FBXMeshImport, LodGroupsGiveLevelsWithTheirThresholds)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("lod_group.fbx"));
		ASSERT_EQ(model.lodGroups.size(), 1u);
		const FBXImporter::FBXLodGroup& group = model.lodGroups[0];
		ASSERT_EQ(group.size(), 3u);
		const float thresholds[3] = { 0.0f, 100.0f, 300.0f };
		// The last level has a threshold but no meshes, and must be kept as an empty level, not
		// dropped.
		const std::size_t meshCounts[3] = { 1, 1, 0 };
		for (std::size_t level = 0; level < 3; ++level)
		{
			EXPECT_EQ(group[level].levelIndex, level);
			EXPECT_FLOAT_EQ(group[level].threshold, thresholds[level]);
			EXPECT_EQ(group[level].meshes.size(), meshCounts[level]);
		}
		EXPECT_EQ(group[0].meshes[0].name, "Rock_LOD0");
		// Meshes that belong to a level are found only in their group, so the model's own list
		// holds just the remaining one.
		ASSERT_EQ(model.meshes.size(), 1u);
		EXPECT_EQ(model.meshes[0].name, "Base");
		// The LOD meshes count in the model's bounds: Rock_LOD1 lies at file z -5.
		EXPECT_FLOAT_EQ(model.box.max[2], 5.0f);
		EXPECT_FLOAT_EQ(model.box.max[0], 20.0f);
	}

	// A mesh's box always covers the origin and, for a node's later material sub-meshes, the
	// earlier ones.
	TEST_F(FBXMeshImport, BoxesGrowFromTheOriginAcrossSubMeshes)
	{
		const FBXImporter::FBXModel lod = LoadModel(DataPath("lod_group.fbx"));
		EXPECT_FLOAT_EQ(lod.meshes.at(0).box.min[0], 0.0f);
		EXPECT_FLOAT_EQ(lod.meshes.at(0).box.max[0], 20.0f);

		const FBXImporter::FBXModel rock = LoadModel(BlenderPath("static_textured.fbx"));
		ASSERT_EQ(rock.meshes.size(), 2u);
		for (std::size_t axis = 0; axis < 3; ++axis)
		{
			// The second box must enclose the first on every axis; equal bounds are allowed, since
			// the later sub-mesh need not reach further. The equal names below show that both come
			// from one node.
			EXPECT_LE(rock.meshes[1].box.min[axis], rock.meshes[0].box.min[axis]);
			EXPECT_GE(rock.meshes[1].box.max[axis], rock.meshes[0].box.max[axis]);
		}
		EXPECT_EQ(rock.meshes[0].name, rock.meshes[1].name);
	}

	// 0.0f and -0.0f compare equal but differ in their bits, so a hash over the raw bits would
	// separate equal vertices. The bone index and the colour are changed in their last elements,
	// which shows that the hash reads those arrays to the end.
	TEST(FBXVertexHash, NegativeZeroHashesAsZeroAndEveryFieldCounts)
	{
		FBXVertex base;
		FBXVertex negativeZero;
		negativeZero.normal[1] = -0.0f;
		EXPECT_EQ(FBXImporter::HashVertex(base), FBXImporter::HashVertex(negativeZero));
		FBXVertex bone = base;
		bone.boneIndices[3] = 1;
		FBXVertex colour = base;
		colour.colors[3][3] = 1.0f;
		FBXVertex w = base;
		w.position[3] = 1.0f;
		EXPECT_NE(FBXImporter::HashVertex(base), FBXImporter::HashVertex(bone));
		EXPECT_NE(FBXImporter::HashVertex(base), FBXImporter::HashVertex(colour));
		// Two vertices can therefore share a hash without being identical, so a matching hash
		// alone does not prove them equal.
		EXPECT_EQ(FBXImporter::HashVertex(base), FBXImporter::HashVertex(w)) << "the fourth position component is not hashed";
	}
}
