/*
 * Provides a four-component vector and its product with a matrix, used to carry points through
 * row-vector transforms.
 */
#pragma once

#include "Engine/brin/math/Matrix4x4.h"

namespace Vesk
{
	struct Vector4
	{
		float x = 0.0f;
		float y = 0.0f;
		float z = 0.0f;
		float w = 0.0f;

		// Compares floats exactly, with no tolerance.
		bool operator==(const Vector4& aVector) const = default;
	};

	// Row vector on the left: result(c) = sum over k of v(k) * M(k, c).
	inline Vector4 operator*(const Vector4& aVector, const Matrix4x4& aMatrix)
	{
		Vector4 result;
		// Row 4 holds the translation, so w = 1 adds it in full and w = 0 leaves it out.
		result.x = aVector.x * aMatrix(1, 1) + aVector.y * aMatrix(2, 1) + aVector.z * aMatrix(3, 1) + aVector.w * aMatrix(4, 1);
		result.y = aVector.x * aMatrix(1, 2) + aVector.y * aMatrix(2, 2) + aVector.z * aMatrix(3, 2) + aVector.w * aMatrix(4, 2);
		result.z = aVector.x * aMatrix(1, 3) + aVector.y * aMatrix(2, 3) + aVector.z * aMatrix(3, 3) + aVector.w * aMatrix(4, 3);
		result.w = aVector.x * aMatrix(1, 4) + aVector.y * aMatrix(2, 4) + aVector.z * aMatrix(3, 4) + aVector.w * aMatrix(4, 4);
		return result;
	}
}
