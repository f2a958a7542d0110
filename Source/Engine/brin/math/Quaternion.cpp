/*
 * Converts rotations between Euler angles, unit quaternions and row-vector matrices. The angles
 * apply about X first, then Y, then Z, and the two matrix conversions use matching signs, so
 * changing a sign in one means changing the other.
 */
#include "Engine/brin/math/Quaternion.h"

#include <cmath>

namespace Vesk
{
	Quaternion EulerToQuaternion(const CommonUtilities::Vector3f& aRadians)
	{
		// A quaternion holds half angles: 90 degrees about Z alone gives w = z = 0.7071 and x = y
		// = 0.
		const float cx = std::cos(aRadians.x * 0.5f);
		const float sx = std::sin(aRadians.x * 0.5f);
		const float cy = std::cos(aRadians.y * 0.5f);
		const float sy = std::sin(aRadians.y * 0.5f);
		const float cz = std::cos(aRadians.z * 0.5f);
		const float sz = std::sin(aRadians.z * 0.5f);

		Quaternion result;
		result.w = cx * cy * cz + sx * sy * sz;
		result.x = sx * cy * cz - cx * sy * sz;
		result.y = cx * sy * cz + sx * cy * sz;
		result.z = cx * cy * sz - sx * sy * cz;
		return result;
	}

	Quaternion MatrixToQuaternion(const CommonUtilities::Vector3f& aRow1, const CommonUtilities::Vector3f& aRow2,
		const CommonUtilities::Vector3f& aRow3)
	{
		const float m11 = aRow1.x, m12 = aRow1.y, m13 = aRow1.z;
		const float m21 = aRow2.x, m22 = aRow2.y, m23 = aRow2.z;
		const float m31 = aRow3.x, m32 = aRow3.y, m33 = aRow3.z;

		// Taking the root of the largest candidate keeps the division below well away from zero.
		const float candidates[4] = {
			m11 + m22 + m33,
			m11 - m22 - m33,
			m22 - m11 - m33,
			m33 - m11 - m22
		};
		// For unit rows the candidates are 4w²-1, 4x²-1, 4y²-1 and 4z²-1, so the largest marks the
		// component of greatest size. Ties keep the earlier one.
		int biggestIndex = 0;
		for (int index = 1; index < 4; ++index)
		{
			if (candidates[index] > candidates[biggestIndex])
			{
				biggestIndex = index;
			}
		}

		// The four squares sum to 1, so the largest is at least 0.25 and this root at least 0.5.
		// The identity has candidate 3, giving 1.
		const float biggest = 0.5f * std::sqrt(candidates[biggestIndex] + 1.0f);
		const float mult = 0.25f / biggest;

		// Sums and differences of mirrored elements are four times a product of two components. In
		// case 0, m12 - m21 is 4wz, and multiplying by 0.25 / w leaves z.
		switch (biggestIndex)
		{
		case 0:
			return { biggest, (m23 - m32) * mult, (m31 - m13) * mult, (m12 - m21) * mult };
		case 1:
			return { (m23 - m32) * mult, biggest, (m12 + m21) * mult, (m31 + m13) * mult };
		case 2:
			return { (m31 - m13) * mult, (m12 + m21) * mult, biggest, (m23 + m32) * mult };
		default:
			return { (m12 - m21) * mult, (m31 + m13) * mult, (m23 + m32) * mult, biggest };
		}
	}

	Matrix4x4 QuaternionToMatrix(const Quaternion& aQuaternion)
	{
		const float w = aQuaternion.w;
		const float x = aQuaternion.x;
		const float y = aQuaternion.y;
		const float z = aQuaternion.z;

		// Starting from the identity leaves the fourth row and column as they should be without
		// translation.
		Matrix4x4 result;
		// These formulas assume unit length. With w = z = 0.7071 the first row becomes (0, 1, 0),
		// so X turns into Y.
		result(1, 1) = 1.0f - 2.0f * (y * y + z * z);
		result(1, 2) = 2.0f * (x * y + w * z);
		result(1, 3) = 2.0f * (x * z - w * y);
		result(2, 1) = 2.0f * (x * y - w * z);
		result(2, 2) = 1.0f - 2.0f * (x * x + z * z);
		result(2, 3) = 2.0f * (y * z + w * x);
		result(3, 1) = 2.0f * (x * z + w * y);
		result(3, 2) = 2.0f * (y * z - w * x);
		result(3, 3) = 1.0f - 2.0f * (x * x + y * y);
		return result;
	}
}
