#pragma once

#include "Platform/Fbx/FbxAMatrix.h"
#include "Platform/Fbx/FbxAnimCurve.h"
#include "Platform/Fbx/FbxNodeAttribute.h"
#include "Platform/Fbx/FbxTime.h"
#include "Platform/Fbx/FbxTransformChain.h"

#include <vector>

class FbxMesh;
class FbxLODGroup;
class FbxSurfaceMaterial;

namespace Platform
{
	// How a scene's axes and unit have been converted: points and transforms are read through it.
	struct FbxSceneConversion
	{
		// Maps file coordinates to converted ones: the axis change times the unit factor.
		FbxAMatrix forward;
		FbxAMatrix inverse;
	};
}

// A node of the scene tree: placement, attribute, materials and children.
class FbxNode : public FbxObject
{
public:
	static const FbxClassId ClassId;
	const FbxClassId& GetClassId() const override { return ClassId; }

	enum EPivotSet
	{
		eSourcePivot,
		eDestinationPivot
	};

	enum ETransformChannel
	{
		eTranslation,
		eRotation,
		eScaling
	};

	explicit FbxNode(const Platform::FbxSceneConversion& aConversion) : myConversion(aConversion) {}

	FbxNode* GetParent() const { return myParent; }
	int GetChildCount() const { return static_cast<int>(myChildren.size()); }
	// Null for an index outside the children.
	FbxNode* GetChild(int anIndex) const;
	void AddChild(FbxNode* aChild);

	FbxNodeAttribute* GetNodeAttribute() const { return myAttribute; }
	void SetNodeAttribute(FbxNodeAttribute* anAttribute) { myAttribute = anAttribute; }
	// The attribute when it is of that type, else null.
	FbxMesh* GetMesh() const;
	FbxLODGroup* GetLodGroup() const;

	int GetMaterialCount() const { return static_cast<int>(myMaterials.size()); }
	FbxSurfaceMaterial* GetMaterial(int anIndex) const;
	void AddMaterial(FbxSurfaceMaterial* aMaterial) { myMaterials.push_back(aMaterial); }

	// The node's placement in its parent at a time, with the scene's animation applied.
	FbxAMatrix EvaluateLocalTransform(FbxTime aTime = FbxTime()) const;
	FbxAMatrix EvaluateGlobalTransform(FbxTime aTime = FbxTime()) const;

	// The offset of the node's geometry from the node itself (not inherited by children).
	FbxVector4 GetGeometricTranslation(EPivotSet aPivotSet) const;
	FbxVector4 GetGeometricRotation(EPivotSet aPivotSet) const;
	FbxVector4 GetGeometricScaling(EPivotSet aPivotSet) const;

	Platform::FbxNodeTransform& GetTransformValues() { return myTransform; }
	void SetAnimation(ETransformChannel aChannel, const FbxAnimCurveNode* aCurveNode);

private:
	FbxVector4 EvaluateChannel(ETransformChannel aChannel, const FbxVector4& aStatic, FbxTime aTime) const;
	// The file-space geometric transform carried into the converted space.
	FbxAMatrix GetConvertedGeometric(const FbxAMatrix& aMatrix) const;

	const Platform::FbxSceneConversion& myConversion;
	FbxNode* myParent = nullptr;
	std::vector<FbxNode*> myChildren;
	FbxNodeAttribute* myAttribute = nullptr;
	std::vector<FbxSurfaceMaterial*> myMaterials;
	Platform::FbxNodeTransform myTransform;
	const FbxAnimCurveNode* myAnimation[3] = { nullptr, nullptr, nullptr };
};
