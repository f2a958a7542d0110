/*
 * Works out where a node lies, from static values or animation curves, in the converted scene
 * space. Local transforms are composed in file space and then wrapped in the scene conversion, and
 * global ones multiply the locals along the parent chain. Geometric offsets go through the same
 * conversion but enter neither transform, so a caller has to apply them itself.
 */
#include "Platform/Fbx/FbxNode.h"

#include "Platform/Fbx/FbxLODGroup.h"
#include "Platform/Fbx/FbxMesh.h"

const FbxClassId FbxNode::ClassId{ "FbxNode", &FbxObject::ClassId };

FbxNode* FbxNode::GetChild(int anIndex) const
{
	return anIndex >= 0 && anIndex < GetChildCount() ? myChildren[static_cast<std::size_t>(anIndex)] : nullptr;
}

void FbxNode::AddChild(FbxNode* aChild)
{
	// A child is never detached from an earlier parent here, so adding it twice would leave it in
	// two child lists.
	CU_ASSERT(aChild->myParent == nullptr && "A node has one parent");
	aChild->myParent = this;
	myChildren.push_back(aChild);
}

FbxMesh* FbxNode::GetMesh() const
{
	// The type tag is what makes the static_cast valid, so it must be checked first.
	return myAttribute != nullptr && myAttribute->GetAttributeType() == FbxNodeAttribute::eMesh ? static_cast<FbxMesh*>(myAttribute) : nullptr;
}

FbxLODGroup* FbxNode::GetLodGroup() const
{
	return myAttribute != nullptr && myAttribute->GetAttributeType() == FbxNodeAttribute::eLODGroup ? static_cast<FbxLODGroup*>(myAttribute)
																									 : nullptr;
}

FbxSurfaceMaterial* FbxNode::GetMaterial(int anIndex) const
{
	return anIndex >= 0 && anIndex < GetMaterialCount() ? myMaterials[static_cast<std::size_t>(anIndex)] : nullptr;
}

FbxAMatrix FbxNode::EvaluateLocalTransform(FbxTime aTime) const
{
	const FbxAMatrix local = Platform::ComputeLocalTransform(myTransform, EvaluateChannel(eTranslation, myTransform.translation, aTime),
		EvaluateChannel(eRotation, myTransform.rotation, aTime), EvaluateChannel(eScaling, myTransform.scaling, aTime));
	// Read right to left: converted coordinates go back to file space, the local transform acts
	// there, and the result is converted again. When such transforms are chained, the inner
	// inverse and forward cancel, so the conversion is applied once overall.
	return myConversion.forward * local * myConversion.inverse;
}

FbxAMatrix FbxNode::EvaluateGlobalTransform(FbxTime aTime) const
{
	FbxAMatrix global = EvaluateLocalTransform(aTime);
	for (const FbxNode* ancestor = myParent; ancestor != nullptr; ancestor = ancestor->myParent)
	{
		// Ancestors multiply from the left, nearest first: for a node N under P under root R the
		// result is R * P * N.
		global = ancestor->EvaluateLocalTransform(aTime) * global;
	}
	return global;
}

FbxVector4 FbxNode::GetGeometricTranslation(EPivotSet) const
{
	return GetConvertedGeometric(FbxAMatrix::Translation(myTransform.geometricTranslation)).GetT();
}

FbxVector4 FbxNode::GetGeometricRotation(EPivotSet) const
{
	return GetConvertedGeometric(Platform::MakeEulerRotation(myTransform.geometricRotation, Platform::FbxRotationOrder::XYZ)).GetR();
}

FbxVector4 FbxNode::GetGeometricScaling(EPivotSet) const
{
	// The axis change permutes the scale factors and keeps their signs.
	const FbxAMatrix scaling = GetConvertedGeometric(FbxAMatrix::Scaling(myTransform.geometricScaling));
	return FbxVector4(scaling.Get(0, 0), scaling.Get(1, 1), scaling.Get(2, 2), 1.0);
}

void FbxNode::SetAnimation(ETransformChannel aChannel, const FbxAnimCurveNode* aCurveNode)
{
	myAnimation[aChannel] = aCurveNode;
}

FbxVector4 FbxNode::EvaluateChannel(ETransformChannel aChannel, const FbxVector4& aStatic, FbxTime aTime) const
{
	const FbxAnimCurveNode* curves = myAnimation[aChannel];
	if (curves == nullptr)
	{
		return aStatic;
	}
	// A curve node replaces x, y and z together; w still comes from the static value.
	return FbxVector4(curves->Evaluate(0, aTime), curves->Evaluate(1, aTime), curves->Evaluate(2, aTime), aStatic[3]);
}

FbxAMatrix FbxNode::GetConvertedGeometric(const FbxAMatrix& aMatrix) const
{
	return myConversion.forward * aMatrix * myConversion.inverse;
}
