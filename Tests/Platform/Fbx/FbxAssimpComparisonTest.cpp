// Checks our reader against an independent importer on files Blender wrote.
#include "FbxTestSupport.h"

#include <assimp/Importer.hpp>
#include <assimp/config.h>
#include <assimp/scene.h>

#include <gtest/gtest.h>

#include <map>

namespace
{
	using namespace FbxTestSupport;

	// For positions, normals, UVs and translations; matrix elements are compared more loosely, at
	// 1e-3.
	constexpr double Tolerance = 1e-4;

	// One Blender file read by our reader and by the other importer.
	struct BothReadings
	{
		// Runs both readers even if the first fails, so that one test run reports both errors.
		// Callers must stop on false, since either scene may then be unusable.
		bool Load(const std::string& aFile)
		{
			// With pivots preserved, Assimp splits a node into a chain of helper nodes. Folding
			// them into one transform keeps its nodes comparable with ours by name.
			importer.SetPropertyBool(AI_CONFIG_IMPORT_FBX_PRESERVE_PIVOTS, false);
			// No post-processing flags: triangulating or joining vertices would change the polygon
			// sizes and corner order that the mesh comparison relies on.
			theirs = importer.ReadFile(DataPath(aFile), 0);
			EXPECT_NE(theirs, nullptr) << importer.GetErrorString();
			const bool loaded = ours.Load(DataPath(aFile));
			EXPECT_TRUE(loaded) << ours.GetError();
			return loaded && theirs != nullptr;
		}

		ImportedFile ours;
		Assimp::Importer importer;
		// Owned by the importer, so it is valid only as long as this object lives and no other
		// file is read.
		const aiScene* theirs = nullptr;
	};

	// Compares x, y and z; the fourth component of our vector has no counterpart.
	void ExpectNear(const FbxVector4& anOurs, const aiVector3D& aTheirs, const std::string& aWhat)
	{
		EXPECT_NEAR(anOurs[0], aTheirs.x, Tolerance) << aWhat;
		EXPECT_NEAR(anOurs[1], aTheirs.y, Tolerance) << aWhat;
		EXPECT_NEAR(anOurs[2], aTheirs.z, Tolerance) << aWhat;
	}

	void ExpectNear(const FbxAMatrix& anOurs, const aiMatrix4x4& aTheirs, const std::string& aWhat)
	{
		// Both sides are addressed by mathematical row and column, with the translation in the
		// last column; MathElement does that for our matrix.
		for (unsigned row = 0; row < 4; ++row)
		{
			for (unsigned column = 0; column < 4; ++column)
			{
				EXPECT_NEAR(MathElement(anOurs, static_cast<int>(row), static_cast<int>(column)), aTheirs[row][column], 1e-3)
					<< aWhat << " (" << row << ", " << column << ")";
			}
		}
	}

	// The polygon's material slot, read the way an importer must.
	int GetSlot(const FbxMesh& aMesh, int aPolygon)
	{
		const FbxGeometryElementMaterial* materials = aMesh.GetElementMaterial(0);
		// The polygon's first corner stands for all of it. A mesh without materials, or an index
		// below zero, counts as slot 0.
		return materials == nullptr ? 0 : std::max(0, materials->GetDirectIndex(aMesh.GetPolygonVertex(aPolygon, 0), aMesh.GetPolygonVertexIndex(aPolygon), aPolygon));
	}

	template<typename Element>
	auto GetCornerValue(const Element& anElement, const FbxMesh& aMesh, int aPolygon, int aCorner)
	{
		// The element picks the index that suits its mapping: the control point, the corner's
		// running number in the mesh or the polygon. For a polygon that starts at running number
		// 4, corner 2 is number 6.
		const int index = anElement.GetDirectIndex(aMesh.GetPolygonVertex(aPolygon, aCorner), aMesh.GetPolygonVertexIndex(aPolygon) + aCorner, aPolygon);
		EXPECT_GE(index, 0);
		// The check above reports a negative index but does not stop the test, so the index is
		// clamped before it is used to read.
		return anElement.GetDirectArray().GetAt(std::max(index, 0));
	}

	// Every corner of every polygon of each material: position, normal and all UV sets.
	void CompareMeshCorners(const std::string& aFile, const char* aNodeName, int anExpectedUVSets)
	{
		BothReadings readings;
		ASSERT_TRUE(readings.Load(aFile));
		ImportedFile& ours = readings.ours;
		const aiScene* theirs = readings.theirs;

		FbxNode& node = ours.GetNode(aNodeName);
		const FbxMesh& mesh = *node.GetMesh();
		ASSERT_EQ(mesh.GetElementUVCount(), anExpectedUVSets);
		int comparedCorners = 0;
		// Assimp makes one mesh per material, where ours keeps one mesh with a slot per polygon.
		// Each of their meshes is matched to a slot by material name. The loop takes in every mesh
		// of the scene, so the file may hold no mesh besides the named node's.
		for (unsigned meshIndex = 0; meshIndex < theirs->mNumMeshes; ++meshIndex)
		{
			const aiMesh& theirMesh = *theirs->mMeshes[meshIndex];
			const std::string material = theirs->mMaterials[theirMesh.mMaterialIndex]->GetName().C_Str();
			int slot = 0;
			while (slot < node.GetMaterialCount() && material != node.GetMaterial(slot)->GetName())
			{
				++slot;
			}
			// A node without materials leaves the slot at 0, and the lower limit of 1 lets that
			// pass. Otherwise a slot equal to the material count means that the name was not
			// found.
			ASSERT_LT(slot, std::max(1, node.GetMaterialCount())) << material;

			// Both sides keep a material's polygons in file order, so the third polygon in this
			// slot is face 2 of their mesh.
			unsigned face = 0;
			for (int polygon = 0; polygon < mesh.GetPolygonCount(); ++polygon)
			{
				if (GetSlot(mesh, polygon) != slot)
				{
					continue;
				}
				ASSERT_LT(face, theirMesh.mNumFaces);
				const aiFace& theirFace = theirMesh.mFaces[face++];
				ASSERT_EQ(static_cast<int>(theirFace.mNumIndices), mesh.GetPolygonSize(polygon));
				for (int corner = 0; corner < mesh.GetPolygonSize(polygon); ++corner)
				{
					const unsigned vertex = theirFace.mIndices[corner];
					const std::string where = material + " polygon " + std::to_string(polygon) + " corner " + std::to_string(corner);
					ExpectNear(mesh.GetControlPointAt(mesh.GetPolygonVertex(polygon, corner)), theirMesh.mVertices[vertex], where + " position");
					ExpectNear(GetCornerValue(*mesh.GetElementNormal(0), mesh, polygon, corner), theirMesh.mNormals[vertex], where + " normal");
					for (int set = 0; set < anExpectedUVSets; ++set)
					{
						const FbxVector2 uv = GetCornerValue(*mesh.GetElementUV(set), mesh, polygon, corner);
						// Stops the test before the next lines read through a missing UV set.
						ASSERT_NE(theirMesh.mTextureCoords[set], nullptr);
						EXPECT_NEAR(uv[0], theirMesh.mTextureCoords[set][vertex].x, Tolerance) << where << " uv set " << set;
						EXPECT_NEAR(uv[1], theirMesh.mTextureCoords[set][vertex].y, Tolerance) << where << " uv set " << set;
					}
					++comparedCorners;
				}
			}
			// Faces left over mean that their mesh has polygons that ours puts in another slot.
			EXPECT_EQ(face, theirMesh.mNumFaces) << material;
		}
		// Catches polygons that no mesh of theirs covered, which the loop above would pass over
		// silently.
		EXPECT_EQ(comparedCorners, mesh.GetPolygonVertexCount());
	}

	TEST(FbxAssimpComparison, StaticTexturedMeshCornersMatch)
	{
		CompareMeshCorners("static_textured.fbx", "Rock", 2);
	}

	TEST(FbxAssimpComparison, SkinnedMeshCornersMatch)
	{
		CompareMeshCorners("skinned_animated.fbx", "Body", 1);
	}

	TEST(FbxAssimpComparison, NodePlacementMatches)
	{
		BothReadings readings;
		ASSERT_TRUE(readings.Load("static_textured.fbx"));
		ImportedFile& ours = readings.ours;
		const aiScene* theirs = readings.theirs;
		const aiNode* rock = theirs->mRootNode->FindNode("Rock");
		ASSERT_NE(rock, nullptr);
		// Evaluated without a time, to match the node's static transform on the other side.
		ExpectNear(ours.GetNode("Rock").EvaluateLocalTransform(), rock->mTransformation, "Rock");
	}

	// The inverse bind matrix of each bone: from the mesh's space into the bone's.
	TEST(FbxAssimpComparison, BoneOffsetsMatch)
	{
		BothReadings readings;
		ASSERT_TRUE(readings.Load("skinned_animated.fbx"));
		ImportedFile& ours = readings.ours;
		const aiScene* theirs = readings.theirs;

		const FbxMesh& mesh = *ours.GetNode("Body").GetMesh();
		const FbxSkin& skin = *static_cast<const FbxSkin*>(mesh.GetDeformer(0, FbxDeformer::eSkin));
		// Keyed by bone name, because the two importers need not list the bones in the same order.
		std::map<std::string, FbxAMatrix> offsets;
		for (int i = 0; i < skin.GetClusterCount(); ++i)
		{
			FbxAMatrix transform;
			FbxAMatrix link;
			skin.GetCluster(i)->GetTransformMatrix(transform);
			skin.GetCluster(i)->GetTransformLinkMatrix(link);
			// The first matrix takes the mesh into the world at bind time, the inverse of the
			// second takes the world into the bone. With the mesh at the origin and an unrotated
			// bone at x = 2, a vertex at x = 3 ends up at x = 1 in the bone's space.
			offsets[skin.GetCluster(i)->GetLink()->GetName()] = link.Inverse() * transform;
		}
		ASSERT_EQ(offsets.size(), 3u);
		int compared = 0;
		for (unsigned meshIndex = 0; meshIndex < theirs->mNumMeshes; ++meshIndex)
		{
			for (unsigned bone = 0; bone < theirs->mMeshes[meshIndex]->mNumBones; ++bone)
			{
				const aiBone& theirBone = *theirs->mMeshes[meshIndex]->mBones[bone];
				const auto found = offsets.find(theirBone.mName.C_Str());
				ASSERT_NE(found, offsets.end()) << theirBone.mName.C_Str();
				ExpectNear(found->second, theirBone.mOffsetMatrix, theirBone.mName.C_Str());
				++compared;
			}
		}
		// Counts bones over all their meshes, so it also expects each bone to appear just once.
		EXPECT_EQ(compared, 3);
	}

	// Every key the other importer sampled, against our evaluation at the same time.
	TEST(FbxAssimpComparison, SampledLocalTransformsMatch)
	{
		BothReadings readings;
		ASSERT_TRUE(readings.Load("skinned_animated.fbx"));
		ImportedFile& ours = readings.ours;
		const aiScene* theirs = readings.theirs;
		ASSERT_GE(theirs->mNumAnimations, 1u);
		const aiAnimation& animation = *theirs->mAnimations[0];
		// Assimp leaves the rate at zero when the file gives none; a default avoids dividing by
		// zero below.
		const double ticksPerSecond = animation.mTicksPerSecond > 0.0 ? animation.mTicksPerSecond : 25.0;
		// The other importer counts key times from the start of the take.
		const FbxAnimStack* stack = ours.GetScene().GetSrcObject<FbxAnimStack>(0);
		ASSERT_NE(stack, nullptr);
		const FbxTakeInfo* take = ours.GetScene().GetTakeInfo(stack->GetName());
		ASSERT_NE(take, nullptr);
		const std::int64_t start = take->mLocalTimeSpan.GetStart().Get();

		int comparedKeys = 0;
		for (unsigned channelIndex = 0; channelIndex < animation.mNumChannels; ++channelIndex)
		{
			const aiNodeAnim& channel = *animation.mChannels[channelIndex];
			const FbxNode* node = ours.GetScene().FindNodeByName(channel.mNodeName.C_Str());
			// Channels for nodes that our scene does not have are skipped. The count at the end
			// keeps the test from passing when too many are.
			if (node == nullptr)
			{
				continue;
			}
			// One index and one time, the position key's, serve for both translation and rotation,
			// so the two key lists must be equally long.
			ASSERT_EQ(channel.mNumPositionKeys, channel.mNumRotationKeys);
			for (unsigned key = 0; key < channel.mNumPositionKeys; ++key)
			{
				FbxTime time;
				// Converts their ticks to seconds, then to our ticks, rounded to the nearest, and
				// adds the start of the take. At 24 ticks per second, tick 12 is half a second
				// after the start.
				time.Set(start + static_cast<std::int64_t>(std::llround(channel.mPositionKeys[key].mTime / ticksPerSecond * FbxTime::TicksPerSecond)));
				const FbxAMatrix local = node->EvaluateLocalTransform(time);
				const std::string where = std::string(channel.mNodeName.C_Str()) + " key " + std::to_string(key);
				ExpectNear(local.GetT(), channel.mPositionKeys[key].mValue, where + " translation");
				// Comparing matrices avoids the ambiguity of quaternions, where q and -q are the
				// same rotation. Our side still contains the node's scale, so this holds only for
				// nodes with a scale of one.
				const aiMatrix3x3 rotation = channel.mRotationKeys[key].mValue.GetMatrix();
				for (unsigned row = 0; row < 3; ++row)
				{
					for (unsigned column = 0; column < 3; ++column)
					{
						EXPECT_NEAR(MathElement(local, static_cast<int>(row), static_cast<int>(column)), rotation[row][column], 1e-3) << where;
					}
				}
				++comparedKeys;
			}
		}
		// A lower bound of 60 keys, as from three nodes with 20 keys each.
		EXPECT_GE(comparedKeys, 3 * 20);
	}
}
