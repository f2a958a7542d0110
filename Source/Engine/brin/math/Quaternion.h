#pragma once

#include "CommonUtilities/Math/Vector3.h"
#include "Engine/brin/math/Matrix4x4.h"

namespace Vesk
{
	struct Quaternion
	{
		float w = 1.0f;
		float x = 0.0f;
		float y = 0.0f;
		float z = 0.0f;

		bool operator==(const Quaternion& aQuaternion) const = default;
	};

	// Euler angles in radians about X, Y and Z.
	Quaternion EulerToQuaternion(const CommonUtilities::Vector3f& aRadians);

	// The three rows of an orthonormal rotation matrix (row-vector convention).
	Quaternion MatrixToQuaternion(const CommonUtilities::Vector3f& aRow1, const CommonUtilities::Vector3f& aRow2,
		const CommonUtilities::Vector3f& aRow3);

	// The rotation in row-vector form, with no translation.
	Matrix4x4 QuaternionToMatrix(const Quaternion& aQuaternion);
}
