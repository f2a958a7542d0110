/*
 * Builds, combines, inverts and splits affine transforms held as the transpose of the usual
 * column-vector matrix, so rows 0 to 2 are the images of the axes and row 3 is the translation.
 * Factories and Inverse start from an identity and fill in their part, and operator* chains them.
 * GetT, GetR and GetS undo the composing constructor, with GetR relying on GetS to divide out the
 * scale. MultT and MultR apply the result to points and directions.
 */
#include "Platform/Fbx/FbxAMatrix.h"

#include "Platform/System/Assert.h"

#include <algorithm>
#include <cmath>
#include <numbers>

namespace
{
	constexpr double DegreesToRadians = std::numbers::pi / 180.0;

	// Leaves out w, so a matrix row's length is that of its three spatial elements.
	double Length3(const FbxVector4& aVector)
	{
		return std::sqrt(aVector[0] * aVector[0] + aVector[1] * aVector[1] + aVector[2] * aVector[2]);
	}
}

double& FbxVector4::operator[](int anIndex)
{
	CU_ASSERT(anIndex >= 0 && anIndex < 4 && "Vector index out of range");
	return myData[static_cast<std::size_t>(anIndex)];
}

double FbxVector4::operator[](int anIndex) const
{
	CU_ASSERT(anIndex >= 0 && anIndex < 4 && "Vector index out of range");
	return myData[static_cast<std::size_t>(anIndex)];
}

// myData has no initialiser of its own, so this call is what gives it values. Translation, Scaling
// and AxisRotation count on it and write only the elements that differ.
FbxAMatrix::FbxAMatrix()
{
	SetIdentity();
}

FbxAMatrix::FbxAMatrix(const FbxVector4& aTranslation, const FbxVector4& aRotation, const FbxVector4& aScaling)
{
	*this = Translation(aTranslation) * AxisRotation(2, aRotation[2]) * AxisRotation(1, aRotation[1]) *
		AxisRotation(0, aRotation[0]) * Scaling(aScaling);
}

FbxAMatrix FbxAMatrix::FromRows(const std::array<double, 16>& aRows)
{
	FbxAMatrix matrix;
	for (std::size_t i = 0; i < 16; ++i)
	{
		// The input is taken row by row: index 13 goes to row 3, column 1, the Y translation.
		matrix.myData[i / 4][i % 4] = aRows[i];
	}
	return matrix;
}

void FbxAMatrix::SetIdentity()
{
	for (std::size_t row = 0; row < 4; ++row)
	{
		for (std::size_t column = 0; column < 4; ++column)
		{
			myData[row][column] = row == column ? 1.0 : 0.0;
		}
	}
}

FbxVector4 FbxAMatrix::GetRow(int anIndex) const
{
	CU_ASSERT(anIndex >= 0 && anIndex < 4 && "Matrix row out of range");
	const auto& row = myData[static_cast<std::size_t>(anIndex)];
	return FbxVector4(row[0], row[1], row[2], row[3]);
}

void FbxAMatrix::SetRow(int anIndex, const FbxVector4& aRow)
{
	CU_ASSERT(anIndex >= 0 && anIndex < 4 && "Matrix row out of range");
	for (int column = 0; column < 4; ++column)
	{
		myData[static_cast<std::size_t>(anIndex)][static_cast<std::size_t>(column)] = aRow[column];
	}
}

double FbxAMatrix::Get(int aRow, int aColumn) const
{
	return GetRow(aRow)[aColumn];
}

FbxVector4 FbxAMatrix::GetT() const
{
	return FbxVector4(myData[3][0], myData[3][1], myData[3][2], 1.0);
}

// Each row is an axis after scaling and rotation, and rotation keeps lengths, so the length is
// that axis's scale. Lengths are not negative, so the sign of a mirroring scale does not come
// back.
FbxVector4 FbxAMatrix::GetS() const
{
	return FbxVector4(Length3(GetRow(0)), Length3(GetRow(1)), Length3(GetRow(2)), 1.0);
}

FbxVector4 FbxAMatrix::GetR() const
{
	// r(i, j) is the rotation's element in the column-vector form: row i, column j.
	const FbxVector4 scale = GetS();
	const auto r = [this, &scale](int aRow, int aColumn)
	{
		const double length = scale[aColumn];
		// An axis scaled to zero has no direction left; its identity column stands in and avoids a
		// division by zero.
		return length > 0.0 ? Get(aColumn, aRow) / length : (aRow == aColumn ? 1.0 : 0.0);
	};
	// Rounding can push the element slightly past 1, where asin would give NaN, hence the clamp.
	const double sinY = std::clamp(-r(2, 0), -1.0, 1.0);
	double x = 0.0;
	double z = 0.0;
	// Near Y = 90 or -90 degrees, X and Z turn about the same line and both atan2 calls would get
	// almost zero arguments. The other branch keeps Z at 0 and gives X the whole turn: angles 30,
	// 90, 10 come back as about 20, 90, 0.
	if (std::abs(sinY) < 0.9999999)
	{
		x = std::atan2(r(2, 1), r(2, 2));
		z = std::atan2(r(1, 0), r(0, 0));
	}
	else
	{
		x = std::atan2(-r(1, 2), r(1, 1));
	}
	return FbxVector4(x / DegreesToRadians, std::asin(sinY) / DegreesToRadians, z / DegreesToRadians, 0.0);
}

FbxAMatrix FbxAMatrix::operator*(const FbxAMatrix& aMatrix) const
{
	// The stored form is the transpose of the column-vector matrix, so A * B is stored as B' A'.
	FbxAMatrix result;
	for (std::size_t row = 0; row < 4; ++row)
	{
		for (std::size_t column = 0; column < 4; ++column)
		{
			double sum = 0.0;
			for (std::size_t k = 0; k < 4; ++k)
			{
				sum += aMatrix.myData[row][k] * myData[k][column];
			}
			result.myData[row][column] = sum;
		}
	}
	return result;
}

FbxAMatrix FbxAMatrix::Inverse() const
{
	// Gauss-Jordan elimination with partial pivoting on the stored form.
	std::array<std::array<double, 8>, 4> work{};
	for (std::size_t row = 0; row < 4; ++row)
	{
		for (std::size_t column = 0; column < 4; ++column)
		{
			work[row][column] = myData[row][column];
		}
		// The right half starts as the identity and collects the row operations. Inverting a
		// transpose gives the transposed inverse, so the outcome is already in stored form.
		work[row][4 + row] = 1.0;
	}
	for (std::size_t column = 0; column < 4; ++column)
	{
		std::size_t pivot = column;
		for (std::size_t row = column + 1; row < 4; ++row)
		{
			if (std::abs(work[row][column]) > std::abs(work[pivot][column]))
			{
				pivot = row;
			}
		}
		// Written as a negated "greater than" so that a NaN pivot also ends here; comparing with
		// "less than" would let it through.
		if (!(std::abs(work[pivot][column]) > 1e-300))
		{
			return FbxAMatrix();
		}
		std::swap(work[pivot], work[column]);
		// Taken before the loop, which overwrites the pivot element itself. The factor below is
		// copied for the same reason.
		const double scale = 1.0 / work[column][column];
		for (double& value : work[column])
		{
			value *= scale;
		}
		for (std::size_t row = 0; row < 4; ++row)
		{
			if (row != column)
			{
				const double factor = work[row][column];
				for (std::size_t k = 0; k < 8; ++k)
				{
					work[row][k] -= factor * work[column][k];
				}
			}
		}
	}
	FbxAMatrix result;
	for (std::size_t row = 0; row < 4; ++row)
	{
		for (std::size_t column = 0; column < 4; ++column)
		{
			result.myData[row][column] = work[row][4 + column];
		}
	}
	return result;
}

FbxAMatrix FbxAMatrix::Transpose() const
{
	FbxAMatrix result;
	for (std::size_t row = 0; row < 4; ++row)
	{
		for (std::size_t column = 0; column < 4; ++column)
		{
			result.myData[row][column] = myData[column][row];
		}
	}
	return result;
}

FbxVector4 FbxAMatrix::MultT(const FbxVector4& aPoint) const
{
	FbxVector4 result(0.0, 0.0, 0.0, 0.0);
	for (int column = 0; column < 4; ++column)
	{
		for (int k = 0; k < 4; ++k)
		{
			// The point's w is taken as 1 whatever it holds, so the translation is applied even to
			// a vector with w = 0. The caller's w is put back afterwards.
			result[column] += (k == 3 ? 1.0 : aPoint[k]) * Get(k, column);
		}
	}
	result[3] = aPoint[3];
	return result;
}

FbxVector4 FbxAMatrix::MultR(const FbxVector4& aDirection) const
{
	FbxVector4 result(0.0, 0.0, 0.0, aDirection[3]);
	for (int column = 0; column < 3; ++column)
	{
		for (int k = 0; k < 3; ++k)
		{
			result[column] += aDirection[k] * Get(k, column);
		}
	}
	return result;
}

FbxAMatrix FbxAMatrix::Translation(const FbxVector4& aTranslation)
{
	FbxAMatrix matrix;
	matrix.SetRow(3, FbxVector4(aTranslation[0], aTranslation[1], aTranslation[2], 1.0));
	return matrix;
}

FbxAMatrix FbxAMatrix::Scaling(const FbxVector4& aScaling)
{
	FbxAMatrix matrix;
	for (std::size_t axis = 0; axis < 3; ++axis)
	{
		matrix.myData[axis][axis] = aScaling[static_cast<int>(axis)];
	}
	return matrix;
}

FbxAMatrix FbxAMatrix::AxisRotation(int anAxis, double aDegrees)
{
	CU_ASSERT(anAxis >= 0 && anAxis < 3 && "Rotation axis out of range");
	const double cosine = std::cos(aDegrees * DegreesToRadians);
	const double sine = std::sin(aDegrees * DegreesToRadians);
	// The two axes that turn, in cyclic order. For Z (2) they are X and Y, so at 90 degrees stored
	// row 0 becomes about (0, 1, 0): X turns onto Y.
	const std::size_t a = static_cast<std::size_t>((anAxis + 1) % 3);
	const std::size_t b = static_cast<std::size_t>((anAxis + 2) % 3);
	FbxAMatrix matrix;
	matrix.myData[a][a] = cosine;
	matrix.myData[a][b] = sine;
	matrix.myData[b][a] = -sine;
	matrix.myData[b][b] = cosine;
	return matrix;
}
