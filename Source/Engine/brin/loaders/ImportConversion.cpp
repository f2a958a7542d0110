/*
 * Copies the importer's vertices, skeleton, mesh list and animation frames into the engine's own
 * structures, with no file or device access. The vertex, skeleton and animation conversions return
 * new objects, whereas the mesh list only points into the imported model. Animation conversion is
 * the one step that can refuse its input; the skeleton conversion asserts its limits instead.
 */
#include "Engine/brin/loaders/ImportConversion.h"

#include "Engine/brin/math/MatrixFunctions.h"
#include "Engine/brin/models/Model.h"
#include "Engine/brin/settings/AssetPaths.h"
#include "Platform/System/Assert.h"

#include <iostream>

namespace Vesk
{
	namespace
	{
		// Black with alpha, { 0, 0, 0, 1 }, sums to 1 and stays black; { 0, 0, 0, 0 } becomes
		// white.
		std::array<float, 4> WhiteWhenSumIsZero(const std::array<float, 4>& aColor)
		{
			return aColor[0] + aColor[1] + aColor[2] + aColor[3] == 0.0f ? std::array<float, 4>{ 1, 1, 1, 1 } : aColor;
		}

		// Looks at the first frame alone, so a joint that appears only in later frames is still
		// reported. A clip without frames reports nothing.
		void ReportUnanimatedJoints(const Animation& anAnimation, const std::string& aPath, const Model& aModel)
		{
			for (const Joint& joint : aModel.GetSkeleton().Joints)
			{
				if (!anAnimation.myFrames.empty() && !anAnimation.myFrames.front().contains(joint.myName))
				{
					std::cerr << "Animation \"" << aPath << "\" has no key for joint \"" << joint.myName << "\"; it keeps its pose.\n";
				}
			}
		}
	}

	ModelVertex ConvertVertex(const FBXImporter::FBXVertex& aVertex)
	{
		ModelVertex vertex;
		vertex.position = aVertex.position;
		for (std::size_t set = 0; set < vertex.colors.size(); ++set)
		{
			vertex.colors[set] = WhiteWhenSumIsZero(aVertex.colors[set]);
		}
		vertex.uvs = aVertex.uvs;
		vertex.normal = aVertex.normal;
		vertex.tangent = aVertex.tangent;
		vertex.binormal = aVertex.binormal;
		for (std::size_t influence = 0; influence < 4; ++influence)
		{
			// The engine's vertex holds joint indices as floats, so the integers are converted one
			// by one while the weights are copied whole.
			vertex.boneIndices[influence] = static_cast<float>(aVertex.boneIndices[influence]);
		}
		vertex.boneWeights = aVertex.boneWeights;
		return vertex;
	}

	std::vector<ModelVertex> ConvertVertices(const std::vector<FBXImporter::FBXVertex>& someVertices)
	{
		std::vector<ModelVertex> vertices;
		vertices.reserve(someVertices.size());
		for (const FBXImporter::FBXVertex& vertex : someVertices)
		{
			vertices.push_back(ConvertVertex(vertex));
		}
		return vertices;
	}

	Skeleton ConvertSkeleton(const FBXImporter::FBXSkeleton& aSkeleton)
	{
		Skeleton skeleton;
		skeleton.myName = aSkeleton.name;
		// The name map, the name list and the joint list are filled in step, so a joint's index is
		// its place in the importer's bone list and the parent and child indices stay valid
		// without remapping.
		skeleton.myJointIndexByName.reserve(aSkeleton.bones.size());
		for (const FBXImporter::FBXBone& bone : aSkeleton.bones)
		{
			// The size is read before the joint is appended, which makes it the new joint's index.
			// With a repeated name, emplace keeps the first joint's index.
			skeleton.myJointIndexByName.emplace(bone.shortName, skeleton.Joints.size());
			skeleton.myJointNames.push_back(bone.shortName);
			skeleton.Joints.push_back({ Matrix4x4::Transpose(bone.bindPoseInverse), bone.parent, bone.children, bone.shortName });
		}
		CU_ASSERT(MAX_ANIMATION_BONES >= skeleton.Joints.size() && "More joints in animation than defined in EngingeDefines.h");
		// Children can come later in the list than their parent, so their indices can be checked
		// only once every joint is in.
		for (const Joint& joint : skeleton.Joints)
		{
			for (const uint32_t child : joint.myChildren)
			{
				CU_ASSERT(child < skeleton.Joints.size() && "A joint's child is not a joint of the skeleton");
			}
		}
		return skeleton;
	}

	// The pointers refer to meshes inside aModel, which must outlive the result and keep its mesh
	// lists unchanged.
	std::vector<const FBXImporter::FBXMesh*> CollectMeshes(const FBXImporter::FBXModel& aModel)
	{
		std::vector<const FBXImporter::FBXMesh*> meshes;
		for (const FBXImporter::FBXMesh& mesh : aModel.meshes)
		{
			meshes.push_back(&mesh);
		}
		// Only the finest level of an LOD group is drawn; without it such a model would draw nothing.
		for (const FBXImporter::FBXLodGroup& group : aModel.lodGroups)
		{
			if (!group.empty())
			{
				for (const FBXImporter::FBXMesh& mesh : group.front().meshes)
				{
					meshes.push_back(&mesh);
				}
			}
		}
		return meshes;
	}

	std::shared_ptr<Animation> ConvertAnimation(const FBXImporter::FBXAnimation& anAnimation, const std::string& aPath, const Model* aModel)
	{
		// Written as a negated comparison so that a NaN rate is refused too; a plain test for 0 or
		// less would let it through.
		if (!(anAnimation.framesPerSecond > 0.0f))
		{
			std::cerr << "Animation \"" << aPath << "\" has a frame rate of " << anAnimation.framesPerSecond << "; it is not loaded.\n";
			return nullptr;
		}
		auto animation = std::make_shared<Animation>();
		animation->myName = NarrowToWide(anAnimation.name);
		animation->myFrameCount = anAnimation.frameCount;
		animation->myFramesPerSecond = anAnimation.framesPerSecond;
		animation->myDuration = static_cast<float>(anAnimation.duration);
		animation->myFrames.resize(anAnimation.frames.size());
		for (std::size_t frame = 0; frame < anAnimation.frames.size(); ++frame)
		{
			// Each frame becomes a table from joint name to position, rotation and scale, split
			// out of the joint's local matrix.
			AnimationFrame& table = animation->myFrames[frame];
			table.reserve(anAnimation.frames[frame].localTransforms.size());
			for (const auto& [name, matrix] : anAnimation.frames[frame].localTransforms)
			{
				CommonUtilities::Vector3f position;
				CommonUtilities::Vector3f rotation;
				CommonUtilities::Vector3f scale;
				DecomposeMatrix(matrix, position, rotation, scale);
				table.try_emplace(name, position, rotation, scale);
			}
		}
		// The model serves only the report; without one the clip converts in the same way.
		if (aModel != nullptr)
		{
			ReportUnanimatedJoints(*animation, aPath, *aModel);
		}
		return animation;
	}
}
