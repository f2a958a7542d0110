/*
 * Gathers, for each control point, which bones pull on it and how strongly, and records each
 * bone's bind pose on the way. Clusters are matched to bones by short name, so the skeleton must
 * be complete before this runs. The lists are trimmed only after all skins are read, so the limit
 * holds for their total.
 */
#include "External/VeskFBXImporter/source/Importer/SkinWeights.h"

#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <algorithm>
#include <cmath>
#include <iostream>
#include <numeric>

namespace FBXImporter
{
	namespace
	{
		constexpr std::size_t MaximumInfluences = 4;

		bool IsNearly(const Vesk::Matrix4x4& aFirst, const Vesk::Matrix4x4& aSecond)
		{
			for (int i = 0; i < Vesk::Matrix4x4::myLength; ++i)
			{
				// The tolerance grows with the entry but not below 1: an entry of 200 may differ
				// by 0.02, one of 0.5 by 0.0001.
				if (std::abs(aFirst[i] - aSecond[i]) > 1e-4f * std::max(1.0f, std::abs(aFirst[i])))
				{
					return false;
				}
			}
			return true;
		}

		void SetBindPose(FBXBone& aBone, const Vesk::Matrix4x4& aBindPose, const FbxNode* aNode)
		{
			if (!aBone.hasBindPose)
			{
				aBone.bindPoseInverse = aBindPose;
				aBone.hasBindPose = true;
			}
			else if (!IsNearly(aBone.bindPoseInverse, aBindPose))
			{
				std::cerr << "Bone [" << aBone.name << "] is bound differently by mesh [" << aNode->GetName() << "]; its first bind pose is kept.\n";
			}
		}

		// Scales the survivors so that the sum stays the same. Weights 0.4, 0.3, 0.15, 0.1 and
		// 0.05 lose the last, leaving 0.95 of 1.0, and 0.4 becomes about 0.421. Lists of four or
		// fewer are not even sorted.
		void KeepStrongest(std::vector<Influence>& anInfluences)
		{
			if (anInfluences.size() <= MaximumInfluences)
			{
				return;
			}
			const auto sum = [](const std::vector<Influence>& aList)
			{
				return std::accumulate(aList.begin(), aList.end(), 0.0f, [](float aTotal, const Influence& anInfluence) { return aTotal + anInfluence.weight; });
			};
			const float total = sum(anInfluences);
			// Stable, so among equal weights the ones recorded first are kept.
			std::stable_sort(anInfluences.begin(), anInfluences.end(), [](const Influence& a, const Influence& b) { return a.weight > b.weight; });
			anInfluences.resize(MaximumInfluences);
			const float kept = sum(anInfluences);
			// Guards the division when all the kept weights are zero.
			if (kept > 0.0f)
			{
				for (Influence& influence : anInfluences)
				{
					influence.weight *= total / kept;
				}
			}
		}
	}

	std::vector<std::vector<Influence>> ReadSkinWeights(FbxNode* aNode, FbxMesh* aMesh, FBXSkeleton& aSkeleton)
	{
		std::vector<std::vector<Influence>> influences(static_cast<std::size_t>(aMesh->GetControlPointsCount()));
		// The geometric offset applies to this node's mesh but is not part of the node's own
		// transform, so it has to be added to the bind matrix by hand.
		const FbxAMatrix geometric(aNode->GetGeometricTranslation(FbxNode::eSourcePivot), aNode->GetGeometricRotation(FbxNode::eSourcePivot),
			aNode->GetGeometricScaling(FbxNode::eSourcePivot));
		for (int deformer = 0; deformer < aMesh->GetDeformerCount(FbxDeformer::eSkin); ++deformer)
		{
			const auto* skin = static_cast<const FbxSkin*>(aMesh->GetDeformer(deformer, FbxDeformer::eSkin));
			if (skin == nullptr)
			{
				continue;
			}
			for (int clusterIndex = 0; clusterIndex < skin->GetClusterCount(); ++clusterIndex)
			{
				const FbxCluster* cluster = skin->GetCluster(clusterIndex);
				const FbxNode* link = cluster->GetLink();
				const auto bone = link != nullptr ? aSkeleton.boneIndex.find(GetShortName(link->GetName())) : aSkeleton.boneIndex.end();
				if (bone == aSkeleton.boneIndex.end())
				{
					continue;
				}
				FbxAMatrix transform;
				FbxAMatrix linkTransform;
				cluster->GetTransformMatrix(transform);
				cluster->GetTransformLinkMatrix(linkTransform);
				// Read from right to left: the geometric offset, the mesh's transform at binding,
				// then the inverse of the bone's. Together they take a vertex from mesh space into
				// the bone's space.
				SetBindPose(aSkeleton.bones[bone->second], ConvertMatrix((linkTransform.Inverse() * transform * geometric).Transpose()), aNode);
				const int* indices = cluster->GetControlPointIndices();
				const double* weights = cluster->GetControlPointWeights();
				for (int i = 0; i < cluster->GetControlPointIndicesCount(); ++i)
				{
					influences[static_cast<std::size_t>(indices[i])].push_back({ static_cast<std::uint32_t>(bone->second), static_cast<float>(weights[i]) });
				}
			}
		}
		for (std::vector<Influence>& list : influences)
		{
			KeepStrongest(list);
		}
		return influences;
	}
}
