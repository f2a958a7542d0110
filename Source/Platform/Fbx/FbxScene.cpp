/*
 * Sets up a scene with its root node, looks up its materials, nodes and takes, and moves its
 * geometry into another coordinate system in place. ApplyConversion reaches only the meshes,
 * clusters and LOD groups listed through AddMesh, AddCluster and AddLodGroup, so it has to run
 * after those calls.
 */
#include "Platform/Fbx/FbxScene.h"

#include "Platform/Fbx/FbxLODGroup.h"
#include "Platform/Fbx/FbxManager.h"
#include "Platform/Fbx/FbxMesh.h"
#include "Platform/Fbx/FbxSkin.h"

#include <algorithm>

const FbxClassId FbxScene::ClassId{ "FbxScene", &FbxObject::ClassId };

FbxScene::FbxScene(FbxManager* aManager, const char* aName) : FbxObject(aManager, aName)
{
	myRoot = CreateNode();
	myRoot->SetName("RootNode");
}

FbxScene* FbxScene::Create(FbxManager* aManager, const char* aName)
{
	return aManager != nullptr ? aManager->Adopt(std::unique_ptr<FbxScene>(new FbxScene(aManager, aName))) : nullptr;
}

FbxSurfaceMaterial* FbxScene::GetMaterial(int anIndex) const
{
	return anIndex >= 0 && anIndex < GetMaterialCount() ? myMaterials[static_cast<std::size_t>(anIndex)] : nullptr;
}

FbxNode* FbxScene::FindNodeByName(const char* aName) const
{
	const auto found = myNodesByName.find(aName);
	return found != myNodesByName.end() ? found->second : nullptr;
}

// The pointer leads into myTakeInfos and can go stale once AddTakeInfo adds another entry.
const FbxTakeInfo* FbxScene::GetTakeInfo(const char* aStackName) const
{
	const auto found = std::find_if(myTakeInfos.begin(), myTakeInfos.end(), [aStackName](const FbxTakeInfo& anInfo) { return anInfo.mName == aStackName; });
	return found != myTakeInfos.end() ? &*found : nullptr;
}

void FbxScene::ApplyConversion(const FbxAMatrix& aPointMap, const FbxAMatrix& aDirectionMap, double aDistanceScale)
{
	const FbxAMatrix inverse = aPointMap.Inverse();
	// Conversions add up: the new map goes in front of the earlier ones, and the inverse is taken
	// from the whole product, not from this step alone.
	myConversion.forward = aPointMap * myConversion.forward;
	myConversion.inverse = myConversion.forward.Inverse();

	for (FbxMesh* mesh : myMeshes)
	{
		for (FbxVector4& point : mesh->GetControlPointValues())
		{
			point = aPointMap.MultT(point);
		}
		for (auto* elements : { &mesh->GetNormalElements(), &mesh->GetTangentElements(), &mesh->GetBinormalElements() })
		{
			for (const auto& element : *elements)
			{
				for (FbxVector4& direction : element->GetDirectArray().GetValues())
				{
					direction = aDirectionMap.MultR(direction);
				}
			}
		}
	}
	for (FbxCluster* cluster : myClusters)
	{
		FbxAMatrix matrix;
		// Only this step's map is used, as M * T * M^-1: a point goes back to the old space,
		// through the old transform and forward again.
		cluster->SetTransformMatrix(aPointMap * cluster->GetTransformMatrix(matrix) * inverse);
		cluster->SetTransformLinkMatrix(aPointMap * cluster->GetTransformLinkMatrix(matrix) * inverse);
	}
	for (FbxLODGroup* group : myLodGroups)
	{
		for (double& threshold : group->GetThresholds())
		{
			threshold *= aDistanceScale;
		}
	}
}
