#pragma once

#include "Platform/Fbx/FbxAMatrix.h"

namespace Platform
{
	enum class FbxRotationOrder
	{
		XYZ,
		XZY,
		YZX,
		YXZ,
		ZXY,
		ZYX,
		SphericXYZ
	};

	// The static part of a node's placement, as its properties give it (angles in degrees).
	struct FbxNodeTransform
	{
		FbxVector4 translation{ 0.0, 0.0, 0.0, 1.0 };
		FbxVector4 rotation{ 0.0, 0.0, 0.0, 0.0 };
		FbxVector4 scaling{ 1.0, 1.0, 1.0, 1.0 };
		FbxVector4 rotationOffset{ 0.0, 0.0, 0.0, 1.0 };
		FbxVector4 rotationPivot{ 0.0, 0.0, 0.0, 1.0 };
		FbxVector4 scalingOffset{ 0.0, 0.0, 0.0, 1.0 };
		FbxVector4 scalingPivot{ 0.0, 0.0, 0.0, 1.0 };
		FbxVector4 preRotation{ 0.0, 0.0, 0.0, 0.0 };
		FbxVector4 postRotation{ 0.0, 0.0, 0.0, 0.0 };
		FbxRotationOrder rotationOrder = FbxRotationOrder::XYZ;
		FbxVector4 geometricTranslation{ 0.0, 0.0, 0.0, 1.0 };
		FbxVector4 geometricRotation{ 0.0, 0.0, 0.0, 0.0 };
		FbxVector4 geometricScaling{ 1.0, 1.0, 1.0, 1.0 };
	};

	// Euler angles in degrees applied in the given order (XYZ: X first, then Y, then Z).
	FbxAMatrix MakeEulerRotation(const FbxVector4& aDegrees, FbxRotationOrder anOrder);

	// T * Roff * Rp * Rpre * R * Rpost^-1 * Rp^-1 * Soff * Sp * S * Sp^-1, with the animated
	// translation, rotation and scaling in place of the static ones.
	FbxAMatrix ComputeLocalTransform(const FbxNodeTransform& aTransform, const FbxVector4& aTranslation,
		const FbxVector4& aRotation, const FbxVector4& aScaling);
}
