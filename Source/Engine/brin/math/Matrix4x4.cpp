/*
 * Implements construction, products, transposition and two inverses on sixteen floats stored row
 * by row. Operations build their answer in a separate matrix and return it, so an operand may also
 * be the destination. The general inverse works on the flat array, while the other loops use the
 * operators that count from 1.
 */
#include "Engine/brin/math/Matrix4x4.h"

#include <algorithm>

namespace Vesk
{
	// Passes all sixteen values, so the list constructor does not take its empty branch, which
	// would call back here.
	Matrix4x4::Matrix4x4()
		: Matrix4x4({ 1.0f, 0.0f, 0.0f, 0.0f,
			0.0f, 1.0f, 0.0f, 0.0f,
			0.0f, 0.0f, 1.0f, 0.0f,
			0.0f, 0.0f, 0.0f, 1.0f })
	{
	}

	Matrix4x4::Matrix4x4(std::initializer_list<float> aList)
	{
		CU_ASSERT(aList.size( ) <= myLength && "Initializer list contains too many values.");
		if (aList.size() == 0)
		{
			*this = Matrix4x4();
			return;
		}
		const auto copyEnd = std::copy(aList.begin(), aList.end(), myData.begin());
		// The last value fills what is left: { 0.0f } gives an all-zero matrix, as the product
		// below uses.
		std::fill(copyEnd, myData.end(), *(aList.end() - 1));
	}

	Matrix4x4 Matrix4x4::operator*(const Matrix4x4& aMatrix) const
	{
		Matrix4x4 result({ 0.0f });
		for (int row = 1; row <= 4; ++row)
		{
			for (int column = 1; column <= 4; ++column)
			{
				float sum = 0.0f;
				for (int k = 1; k <= 4; ++k)
				{
					// With row vectors the left matrix acts first, so the order of the operands
					// matters.
					sum += (*this)(row, k) * aMatrix(k, column);
				}
				result(row, column) = sum;
			}
		}
		return result;
	}

	Matrix4x4& Matrix4x4::operator*=(const Matrix4x4& aMatrix)
	{
		*this = *this * aMatrix;
		return *this;
	}

	Matrix4x4 Matrix4x4::Transpose(const Matrix4x4& aMatrix)
	{
		Matrix4x4 result;
		for (int row = 1; row <= 4; ++row)
		{
			for (int column = 1; column <= 4; ++column)
			{
				result(row, column) = aMatrix(column, row);
			}
		}
		return result;
	}

	// Divides the adjugate by the determinant, with every 3x3 cofactor put together from the
	// shared 2x2 determinants. For a scale of 2 on three axes, s0 is 4 and c5 is 2, so the
	// determinant is 8 and r[0] is 2 * 2 / 8 = 0.5.
	Matrix4x4 Matrix4x4::GetInverse(const Matrix4x4& aMatrix)
	{
		const float* m = aMatrix.Data();

		// 2x2 determinants of the upper two rows (s) and the lower two rows (c).
		const float s0 = m[0] * m[5] - m[4] * m[1];
		const float s1 = m[0] * m[6] - m[4] * m[2];
		const float s2 = m[0] * m[7] - m[4] * m[3];
		const float s3 = m[1] * m[6] - m[5] * m[2];
		const float s4 = m[1] * m[7] - m[5] * m[3];
		const float s5 = m[2] * m[7] - m[6] * m[3];

		const float c5 = m[10] * m[15] - m[14] * m[11];
		const float c4 = m[9] * m[15] - m[13] * m[11];
		const float c3 = m[9] * m[14] - m[13] * m[10];
		const float c2 = m[8] * m[15] - m[12] * m[11];
		const float c1 = m[8] * m[14] - m[12] * m[10];
		const float c0 = m[8] * m[13] - m[12] * m[9];

		// Each determinant of the upper rows is paired with the one of the lower rows over the two
		// other columns; the signs follow from that choice of columns.
		const float determinant = s0 * c5 - s1 * c4 + s2 * c3 + s3 * c2 - s4 * c1 + s5 * c0;
		// Only an exact zero is caught; a tiny determinant still gives a very large scale.
		if (determinant == 0.0f)
		{
			return Matrix4x4();
		}
		const float scale = 1.0f / determinant;

		Matrix4x4 result;
		float* r = result.Data();
		r[0] = (m[5] * c5 - m[6] * c4 + m[7] * c3) * scale;
		r[1] = (-m[1] * c5 + m[2] * c4 - m[3] * c3) * scale;
		r[2] = (m[13] * s5 - m[14] * s4 + m[15] * s3) * scale;
		r[3] = (-m[9] * s5 + m[10] * s4 - m[11] * s3) * scale;

		r[4] = (-m[4] * c5 + m[6] * c2 - m[7] * c1) * scale;
		r[5] = (m[0] * c5 - m[2] * c2 + m[3] * c1) * scale;
		r[6] = (-m[12] * s5 + m[14] * s2 - m[15] * s1) * scale;
		r[7] = (m[8] * s5 - m[10] * s2 + m[11] * s1) * scale;

		r[8] = (m[4] * c4 - m[5] * c2 + m[7] * c0) * scale;
		r[9] = (-m[0] * c4 + m[1] * c2 - m[3] * c0) * scale;
		r[10] = (m[12] * s4 - m[13] * s2 + m[15] * s0) * scale;
		r[11] = (-m[8] * s4 + m[9] * s2 - m[11] * s0) * scale;

		r[12] = (-m[4] * c3 + m[5] * c1 - m[6] * c0) * scale;
		r[13] = (m[0] * c3 - m[1] * c1 + m[2] * c0) * scale;
		r[14] = (-m[12] * s3 + m[13] * s1 - m[14] * s0) * scale;
		r[15] = (m[8] * s3 - m[9] * s1 + m[10] * s0) * scale;
		return result;
	}

	Matrix4x4 Matrix4x4::GetFastInverse(const Matrix4x4& aMatrix)
	{
		Matrix4x4 result;
		// The result starts as the identity, so the fourth column of these rows stays zero.
		for (int row = 1; row <= 3; ++row)
		{
			for (int column = 1; column <= 3; ++column)
			{
				result(row, column) = aMatrix(column, row);
			}
		}
		// Uses the transposed rows just written, so it must come second. With rows (0, 1, 0) and
		// (-1, 0, 0) and translation (5, 0, 0), the new translation is (0, 5, 0).
		for (int column = 1; column <= 3; ++column)
		{
			result(4, column) = -(aMatrix(4, 1) * result(1, column)
				+ aMatrix(4, 2) * result(2, column)
				+ aMatrix(4, 3) * result(3, column));
		}
		result(4, 4) = aMatrix(4, 4);
		return result;
	}
}
