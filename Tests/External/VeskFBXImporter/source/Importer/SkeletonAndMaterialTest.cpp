/*
 * Loads small FBX files through the importer and compares the resulting skeleton, sockets and
 * materials with values written out by hand. Most tests get their model from the LoadModel helper,
 * with DataPath or BlenderPath choosing the file; one calls FBXImporter::LoadModel directly
 * because it needs the return value and a model filled in beforehand. Sizes are asserted before
 * elements are indexed, so a short result ends the test instead of reading past the end.
 */
#include "ImporterTestSupport.h"

namespace
{
	using namespace ImporterTestSupport;

	class FBXSkeletonImport : public ImporterTest
	{
	};

	TEST_F(FBXSkeletonImport, BonesFollowTheTreeThroughNullsAndLoseTheirNamespace)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("skeleton.fbx"));
		const FBXImporter::FBXSkeleton& skeleton = model.skeleton;
		EXPECT_EQ(skeleton.name, "Armature");
		struct Expected
		{
			const char* name;
			const char* shortName;
			std::int32_t parent;
			std::vector<std::uint32_t> children;
		};
		// A row's position is the bone's index, and both parent and children refer to those
		// indices. Spine is row 1, so Hip lists 1 as its child and Hand has 1 as its parent; -1
		// marks the root. Reordering rows means renumbering both columns.
		const Expected expected[] = { { "Armature:Hip", "Hip", -1, { 1 } }, { "Armature:Spine", "Spine", 0, { 2 } },
			{ "Armature:Hand", "Hand", 1, {} } };
		ASSERT_EQ(skeleton.bones.size(), std::size(expected));
		for (std::size_t i = 0; i < std::size(expected); ++i)
		{
			EXPECT_EQ(skeleton.bones[i].name, expected[i].name);
			EXPECT_EQ(skeleton.bones[i].shortName, expected[i].shortName);
			EXPECT_EQ(skeleton.bones[i].parent, expected[i].parent) << expected[i].name;
			EXPECT_EQ(skeleton.bones[i].children, expected[i].children) << expected[i].name;
			// The lookup is keyed by the name without its namespace, and must give the bone's
			// place in the array.
			EXPECT_EQ(skeleton.boneIndex.at(expected[i].shortName), i);
		}
	}

	TEST_F(FBXSkeletonImport, SocketsAreFoundBySuffixWithTheirPlacementAtTimeZero)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("skeleton.fbx"));
		ASSERT_EQ(model.skeleton.sockets.size(), 1u);
		const FBXImporter::FBXSocket& socket = model.skeleton.sockets.at("Attach_socket");
		// Index 2 is Hand, the last bone in the table of the test above, which loads the same
		// file.
		EXPECT_EQ(socket.parent, 2);
		// The translation is in row 4 of this matrix, giving x 6, y 10, z 0.
		EXPECT_FLOAT_EQ(socket.transform(4, 1), 6.0f);
		EXPECT_FLOAT_EQ(socket.transform(4, 2), 10.0f);
		EXPECT_FLOAT_EQ(socket.transform(4, 3), 0.0f);
	}

	TEST_F(FBXSkeletonImport, SkeletonWithoutNamespaceIsNamedAfterTheFile)
	{
		EXPECT_EQ(LoadModel(DataPath("metres.fbx")).skeleton.name, "metres");
		EXPECT_EQ(LoadModel(BlenderPath("skinned_animated.fbx")).skeleton.name, "skinned_animated");
	}

	TEST_F(FBXSkeletonImport, BlenderSkeletonHasItsSocketAndBindPoses)
	{
		const FBXImporter::FBXModel model = LoadModel(BlenderPath("skinned_animated.fbx"));
		ASSERT_EQ(model.skeleton.bones.size(), 3u);
		EXPECT_EQ(model.skeleton.sockets.at("Hand_socket").parent, 2);
		// Each bone's inverse bind pose carries the mesh origin to 40 cm further down per bone.
		for (std::size_t bone = 0; bone < 3; ++bone)
		{
			EXPECT_TRUE(model.skeleton.bones[bone].hasBindPose);
			// Here the offset is read from column 4, unlike the socket's transform, which keeps it
			// in row 4. The expected values are 0, -40 and -80 for bones 0, 1 and 2.
			EXPECT_NEAR(model.skeleton.bones[bone].bindPoseInverse(2, 4), -40.0f * static_cast<float>(bone), 1e-3f);
		}
	}

	TEST_F(FBXSkeletonImport, FileWithoutMeshesLeavesTheModelUntouched)
	{
		FBXImporter::FBXModel model;
		// A name set beforehand shows that the load succeeds without writing to the model.
		model.name = "before";
		EXPECT_TRUE(FBXImporter::LoadModel(DataPath("bones_only.fbx"), model, false, true));
		EXPECT_EQ(model.name, "before");
		EXPECT_TRUE(model.skeleton.bones.empty());
	}

	class FBXMaterialImport : public ImporterTest
	{
	};

	TEST_F(FBXMaterialImport, ChannelsNameTheirFileTextures)
	{
		const FBXImporter::FBXModel model = LoadModel(DataPath("materials.fbx"));
		ASSERT_EQ(model.materials.size(), 1u);
		const FBXImporter::FBXMaterial& material = model.materials[0];
		EXPECT_EQ(material.name, "Rock");
		struct Case
		{
			FBXImporter::FBXTextureChannel channel;
			const char* name;
			const char* fileName;
			const char* relativeFileName;
		};
		// The three strings are compared separately because they can differ for one texture: the
		// diffuse name has no folder, while the emissive one does. Paths keep the separators shown
		// here, backslashes or forward slashes.
		const Case cases[] = {
			{ FBXImporter::FBXTextureChannel::Diffuse, "Rock_D.png", "C:\\Art\\Textures\\Rock_D.png", "..\\Textures\\Rock_D.png" },
			{ FBXImporter::FBXTextureChannel::Emissive, "Textures/Rock_E.png", "/art/Textures/Rock_E.png", "Textures/Rock_E.png" },
			{ FBXImporter::FBXTextureChannel::Specular, "", "", "" },
			{ FBXImporter::FBXTextureChannel::NormalMap, "", "", "" },
		};
		for (const Case& test : cases)
		{
			const FBXImporter::FBXTexture& texture = material.GetTexture(test.channel);
			// The channel's number in the message tells which case failed.
			EXPECT_EQ(texture.name, test.name) << static_cast<int>(test.channel);
			EXPECT_EQ(texture.fileName, test.fileName) << static_cast<int>(test.channel);
			EXPECT_EQ(texture.relativeFileName, test.relativeFileName) << static_cast<int>(test.channel);
		}
	}

	TEST_F(FBXMaterialImport, BlenderMaterialsKeepTheirOrderAndTextures)
	{
		const FBXImporter::FBXModel model = LoadModel(BlenderPath("static_textured.fbx"));
		ASSERT_EQ(model.materials.size(), 2u);
		EXPECT_EQ(model.materials[0].name, "Stone");
		EXPECT_EQ(model.materials[0].GetTexture(FBXImporter::FBXTextureChannel::Diffuse).name, "Textures/Stone_D.png");
		EXPECT_EQ(model.materials[0].GetTexture(FBXImporter::FBXTextureChannel::NormalMap).name, "Textures/Stone_N.png");
		EXPECT_EQ(model.materials[1].name, "Moss");
		EXPECT_EQ(model.materials[1].GetTexture(FBXImporter::FBXTextureChannel::NormalMap).name, "");
		ASSERT_EQ(model.meshes.size(), 2u);
		// The index points into model.materials, so the order checked above decides the look: mesh
		// 0 gets Stone and mesh 1 gets Moss.
		EXPECT_EQ(model.meshes[0].materialIndex, 0u);
		EXPECT_EQ(model.meshes[1].materialIndex, 1u);
	}
}
