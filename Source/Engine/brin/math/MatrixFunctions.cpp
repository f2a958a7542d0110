/*
 * Converts between Euler angles in degrees and matrices, with quaternions as the step between in
 * both directions. Decomposing measures the row lengths as scale, divides them out and reads the
 * angles from what remains, because the quaternion conversion expects unit rows.
 */
#include "Engine/brin/math/MatrixFunctions.h"

#include "Engine/brin/math/Quaternion.h"
#include "CommonUtilities/Math/Angles.h"

#include <cmath>

namespace Vesk
{
	namespace
	{
		// Turns 90 degrees into 1.5705 radians, where the exact value is about 1.5708.
		constexpr float ourEngineDegreesToRadians = 0.01745f;
		constexpr float ourGimbalLockLimit = 0.9999f;
		constexpr float ourHalfPi = 1.570796f;

		float RowLength(const Matrix4x4& aMatrix, int aRow)
		{
			float lengthSqr = 0.0f;
			for (int column = 1; column <= 4; ++column)
			{
				lengthSqr += aMatrix(aRow, column) * aMatrix(aRow, column);
			}
			return std::sqrt(lengthSqr);
		}

		// A zero scale would divide by zero, so that axis borrows its identity row instead.
		CommonUtilities::Vector3f RotationRow(const Matrix4x4& aMatrix, int aRow, float aScale)
		{
			if (aScale == 0.0f)
			{
				const Matrix4x4 identity;
				return { identity(aRow, 1), identity(aRow, 2), identity(aRow, 3) };
			}
			return { aMatrix(aRow, 1) / aScale, aMatrix(aRow, 2) / aScale, aMatrix(aRow, 3) / aScale };
		}

		CommonUtilities::Vector3f QuaternionToEulerDegrees(const Quaternion& aQuaternion)
		{
			const float w = aQuaternion.w;
			const float x = aQuaternion.x;
			const float y = aQuaternion.y;
			const float z = aQuaternion.z;

			CommonUtilities::Vector3f radians{ 0.0f, 0.0f, 0.0f };
			// For a unit quaternion this is the sine of the Y angle.
			const float s = -2.0f * (x * z - w * y);
			// Near 90 degrees of Y, from about 89.2, X and Z turn about the same line and cannot
			// be told apart. Z stays 0 and X carries the combined turn: X - Z at +90, X + Z at
			// -90. The limit also keeps rounding from handing asin a value beyond 1.
			if (std::fabs(s) > ourGimbalLockLimit)
			{
				radians.x = std::atan2(w * x - y * z, 0.5f - x * x - z * z);
				radians.y = s * ourHalfPi;
			}
			else
			{
				// Both arguments are half the sine and cosine terms; atan2 needs only their ratio
				// and signs.
				radians.x = std::atan2(y * z + w * x, 0.5f - x * x - y * y);
				radians.y = std::asin(s);
				radians.z = std::atan2(w * z + x * y, 0.5f - y * y - z * z);
			}
			return { radians.x * CommonUtilities::ourRadiansToDegrees, radians.y * CommonUtilities::ourRadiansToDegrees, radians.z * CommonUtilities::ourRadiansToDegrees };
		}
	}

	Matrix4x4 MakeRotationMatrix(const CommonUtilities::Vector3f& aDegrees)
	{
		const CommonUtilities::Vector3f radians{ aDegrees.x * ourEngineDegreesToRadians,
			aDegrees.y * ourEngineDegreesToRadians, aDegrees.z * ourEngineDegreesToRadians };
		return QuaternionToMatrix(EulerToQuaternion(radians));
	}

	void DecomposeMatrix(const Matrix4x4& aMatrix, CommonUtilities::Vector3f& aPosition,
		CommonUtilities::Vector3f& aRotation, CommonUtilities::Vector3f& aScale)
	{
		// Lengths are never negative, so the sign of a mirrored axis stays in its rotation row.
		aScale = { RowLength(aMatrix, 1), RowLength(aMatrix, 2), RowLength(aMatrix, 3) };

		const Quaternion rotation = MatrixToQuaternion(RotationRow(aMatrix, 1, aScale.x),
			RotationRow(aMatrix, 2, aScale.y), RotationRow(aMatrix, 3, aScale.z));
		aRotation = QuaternionToEulerDegrees(rotation);
		aPosition = { aMatrix(4, 1), aMatrix(4, 2), aMatrix(4, 3) };
	}
}
