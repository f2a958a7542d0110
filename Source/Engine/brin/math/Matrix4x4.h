#pragma once

#include "Platform/System/Assert.h"

#include <array>
#include <initializer_list>

namespace Vesk
{
	// Row-major 4x4 matrix for row vectors (v' = v * M): the translation lives in row 4 and
	// S * R * T scales, then rotates, then translates.
	class Matrix4x4
	{
	public:
		static constexpr int myLength = 16;

		Matrix4x4();
		// Copies the values row by row and repeats the last one into every remaining element;
		// an empty list gives the identity.
		Matrix4x4(std::initializer_list<float> aList);

		// Rows and columns are counted from 1.
		float& operator()(int aRow, int aColumn)
		{
			CU_ASSERT(aRow > 0 && aRow < 5 && aColumn > 0 && aColumn < 5 && "Argument out of bounds");
			return myData[static_cast<std::size_t>((aRow - 1) * 4 + aColumn - 1)];
		}

		float operator()(int aRow, int aColumn) const
		{
			CU_ASSERT(aRow > 0 && aRow < 5 && aColumn > 0 && aColumn < 5 && "Argument out of bounds");
			return myData[static_cast<std::size_t>((aRow - 1) * 4 + aColumn - 1)];
		}

		// Indices 0..15, row by row.
		float& operator[](int anIndex)
		{
			CU_ASSERT(anIndex >= 0 && anIndex < myLength && "Index out of bounds");
			return myData[static_cast<std::size_t>(anIndex)];
		}

		float operator[](int anIndex) const
		{
			CU_ASSERT(anIndex >= 0 && anIndex < myLength && "Index out of bounds");
			return myData[static_cast<std::size_t>(anIndex)];
		}

		Matrix4x4 operator*(const Matrix4x4& aMatrix) const;
		// this = this * aMatrix; aMatrix may be this matrix itself.
		Matrix4x4& operator*=(const Matrix4x4& aMatrix);
		bool operator==(const Matrix4x4& aMatrix) const = default;

		static Matrix4x4 Transpose(const Matrix4x4& aMatrix);
		// General inverse. A singular matrix has none; it yields the identity rather than
		// infinities that would spread into everything built from it.
		static Matrix4x4 GetInverse(const Matrix4x4& aMatrix);
		// Inverse of a rotation followed by a translation (unit scale): the transposed 3x3 and the
		// translation row -t * transposed 3x3. Wrong for scaled or sheared matrices.
		static Matrix4x4 GetFastInverse(const Matrix4x4& aMatrix);

		// The sixteen floats row by row, for uploads to the graphics device.
		const float* Data() const { return myData.data(); }
		float* Data() { return myData.data(); }

	private:
		std::array<float, myLength> myData;
	};
}
