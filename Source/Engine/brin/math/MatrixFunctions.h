#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"

namespace Vesk
{
	// Euler angles in degrees about X, Y and Z. Converts with 0.01745 rather than pi/180, so the
	// result turns slightly less than the exact angle; models and cameras rely on this look.
	Matrix4x4 MakeRotationMatrix(const CommonUtilities::Vector3f& aDegrees);

	// Splits a scale * rotation * translation matrix into its position, Euler rotation in degrees
	// and per-axis scale. A row of zero length (an axis scaled to nothing) takes the matching
	// row of the identity, so the rotation stays finite.
	void DecomposeMatrix(const Matrix4x4& aMatrix, CommonUtilities::Vector3f& aPosition,
		CommonUtilities::Vector3f& aRotation, CommonUtilities::Vector3f& aScale);
}
