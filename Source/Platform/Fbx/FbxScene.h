#pragma once

#include "Platform/Fbx/FbxAnimCurve.h"
#include "Platform/Fbx/FbxGlobalSettings.h"
#include "Platform/Fbx/FbxNode.h"
#include "Platform/Fbx/FbxSurfaceMaterial.h"
#include "Platform/Fbx/FbxTime.h"

#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

class FbxManager;
class FbxMesh;
class FbxCluster;
class FbxLODGroup;

// An imported file: the node tree under the root node and every object of the file, which are
// its source objects in file order. The scene owns them all.
class FbxScene : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	static FbxScene* Create(FbxManager* aManager, const char* aName);

	FbxNode* GetRootNode() const { return myRoot; }
	FbxGlobalSettings& GetGlobalSettings() { return myGlobalSettings; }
	const FbxGlobalSettings& GetGlobalSettings() const { return myGlobalSettings; }

	int GetMaterialCount() const { return static_cast<int>(myMaterials.size()); }
	FbxSurfaceMaterial* GetMaterial(int anIndex) const;
	// Materials are connected to their nodes while the file is read; kept for callers that
	// expect the step.
	void ConnectMaterials() {}

	// The first node of that name, or null.
	FbxNode* FindNodeByName(const char* aName) const;
	// The time span of the animation stack of that name, or null when it has none.
	const FbxTakeInfo* GetTakeInfo(const char* aStackName) const;

	// Building: the scene keeps what it makes and lists it among its sources.
	template<typename T, typename... Args>
	T* CreateObject(Args&&... anArguments)
	{
		auto object = std::make_unique<T>(std::forward<Args>(anArguments)...);
		T* raw = object.get();
		myObjects.push_back(std::move(object));
		ConnectSrcObject(raw);
		return raw;
	}
	FbxNode* CreateNode() { return CreateObject<FbxNode>(myConversion); }
	void AddMaterial(FbxSurfaceMaterial* aMaterial) { myMaterials.push_back(aMaterial); }
	void AddTakeInfo(FbxTakeInfo aTakeInfo) { myTakeInfos.push_back(std::move(aTakeInfo)); }
	void IndexNode(FbxNode* aNode) { myNodesByName.try_emplace(aNode->GetName(), aNode); }
	void AddMesh(FbxMesh* aMesh) { myMeshes.push_back(aMesh); }
	void AddCluster(FbxCluster* aCluster) { myClusters.push_back(aCluster); }
	void AddLodGroup(FbxLODGroup* aGroup) { myLodGroups.push_back(aGroup); }
	const std::vector<FbxMesh*>& GetMeshes() const { return myMeshes; }

	// Carries every point through aPointMap, every direction through aDirectionMap and every
	// distance through aDistanceScale; node and skin transforms follow.
	void ApplyConversion(const FbxAMatrix& aPointMap, const FbxAMatrix& aDirectionMap, double aDistanceScale);

private:
	friend class FbxManager;
	FbxScene(FbxManager* aManager, const char* aName);

	std::vector<std::unique_ptr<FbxObject>> myObjects;
	Platform::FbxSceneConversion myConversion;
	FbxNode* myRoot = nullptr;
	FbxGlobalSettings myGlobalSettings;
	std::vector<FbxSurfaceMaterial*> myMaterials;
	std::vector<FbxMesh*> myMeshes;
	std::vector<FbxCluster*> myClusters;
	std::vector<FbxLODGroup*> myLodGroups;
	std::vector<FbxTakeInfo> myTakeInfos;
	std::unordered_map<std::string, FbxNode*> myNodesByName;
};
