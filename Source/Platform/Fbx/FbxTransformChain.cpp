#include "Platform/Fbx/FbxTransformChain.h"

#include <array>

namespace Platform
{
	FbxAMatrix MakeEulerRotation(const FbxVector4& aDegrees, FbxRotationOrder anOrder)
	{
		static constexpr std::array<std::array<int, 3>, 7> axes{ { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 2, 0 }, { 1, 0, 2 }, { 2, 0, 1 },
			{ 2, 1, 0 }, { 0, 1, 2 } } };
		const std::array<int, 3>& order = axes[static_cast<std::size_t>(anOrder)];
		return FbxAMatrix::AxisRotation(order[2], aDegrees[order[2]]) * FbxAMatrix::AxisRotation(order[1], aDegrees[order[1]]) *
			FbxAMatrix::AxisRotation(order[0], aDegrees[order[0]]);
	}

	FbxAMatrix ComputeLocalTransform(const FbxNodeTransform& aTransform, const FbxVector4& aTranslation,
		const FbxVector4& aRotation, const FbxVector4& aScaling)
	{
		const FbxAMatrix rotationPivot = FbxAMatrix::Translation(aTransform.rotationPivot);
		const FbxAMatrix scalingPivot = FbxAMatrix::Translation(aTransform.scalingPivot);
		return FbxAMatrix::Translation(aTranslation) * FbxAMatrix::Translation(aTransform.rotationOffset) * rotationPivot *
			MakeEulerRotation(aTransform.preRotation, FbxRotationOrder::XYZ) * MakeEulerRotation(aRotation, aTransform.rotationOrder) *
			MakeEulerRotation(aTransform.postRotation, FbxRotationOrder::XYZ).Inverse() * rotationPivot.Inverse() *
			FbxAMatrix::Translation(aTransform.scalingOffset) * scalingPivot * FbxAMatrix::Scaling(aScaling) * scalingPivot.Inverse();
	}
}
