/*
 * Builds a node's local matrix from its static placement and the given translation, rotation and
 * scaling. Products act from right to left, so the rightmost factor reaches a point first.
 */
#include "Platform/Fbx/FbxTransformChain.h"

#include <array>

namespace Platform
{
	FbxAMatrix MakeEulerRotation(const FbxVector4& aDegrees, FbxRotationOrder anOrder)
	{
		// One row per FbxRotationOrder value, in enum order, listing axes from first applied to
		// last. ZXY reads { 2, 0, 1 } and yields Y * X * Z; SphericXYZ is treated as XYZ.
		static constexpr std::array<std::array<int, 3>, 7> axes{ { { 0, 1, 2 }, { 0, 2, 1 }, { 1, 2, 0 }, { 1, 0, 2 }, { 2, 0, 1 },
			{ 2, 1, 0 }, { 0, 1, 2 } } };
		const std::array<int, 3>& order = axes[static_cast<std::size_t>(anOrder)];
		return FbxAMatrix::AxisRotation(order[2], aDegrees[order[2]]) * FbxAMatrix::AxisRotation(order[1], aDegrees[order[1]]) *
			FbxAMatrix::AxisRotation(order[0], aDegrees[order[0]]);
	}

	namespace
	{
		FbxAMatrix Translation(const FbxVector4& aFirst, const FbxVector4& aSecond, const FbxVector4& aThird)
		{
			return FbxAMatrix::Translation(FbxVector4(aFirst[0] + aSecond[0] + aThird[0], aFirst[1] + aSecond[1] + aThird[1],
				aFirst[2] + aSecond[2] + aThird[2]));
		}

		FbxVector4 Negated(const FbxVector4& aVector)
		{
			return FbxVector4(-aVector[0], -aVector[1], -aVector[2]);
		}
	}

	// Every clip frame of every bone comes through here when a model loads: the translations of the
	// chain are summed rather than multiplied, and a rotation is undone by its transpose.
	FbxAMatrix ComputeLocalTransform(const FbxNodeTransform& aTransform, const FbxVector4& aTranslation,
		const FbxVector4& aRotation, const FbxVector4& aScaling)
	{
		const FbxVector4& rotationPivot = aTransform.rotationPivot;
		const FbxVector4& scalingPivot = aTransform.scalingPivot;
		// Neighbouring translations merge into one on each side of the rotations. With only a
		// rotation pivot of (1, 0, 0) and 90 degrees about Z, the point (1, 0, 0) moves to the
		// origin, turns there and returns unchanged.
		return Translation(aTranslation, aTransform.rotationOffset, rotationPivot) *
			MakeEulerRotation(aTransform.preRotation, FbxRotationOrder::XYZ) * MakeEulerRotation(aRotation, aTransform.rotationOrder) *
			MakeEulerRotation(aTransform.postRotation, FbxRotationOrder::XYZ).Transpose() *
			Translation(Negated(rotationPivot), aTransform.scalingOffset, scalingPivot) * FbxAMatrix::Scaling(aScaling) *
			FbxAMatrix::Translation(Negated(scalingPivot));
	}
}
