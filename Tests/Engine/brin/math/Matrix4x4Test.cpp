/*
 * Checks construction, element access, products, transposing and inverses of the matrix against
 * literal results and algebraic identities. Rows and columns count from 1 and vectors are rows
 * multiplied from the left, so translation sits in row 4 and the left factor of a product acts
 * first. The helpers build their matrices on those conventions, and the shared constants serve as
 * operands and references across the tests. Products of small whole numbers can be compared
 * exactly, since floats hold them without rounding.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Engine/brin/math/Matrix4x4.h"
#include "Engine/brin/math/Vector4.h"
#include "MatrixExpectations.h"

#include <cmath>
#include <vector>

using Vesk::Matrix4x4;
using Vesk::Vector4;

namespace
{
	// Each element holds its flat index plus one, so a misplaced element shows by its value. Row 1
	// plus row 3 equals twice row 2, which makes this matrix singular.
	const Matrix4x4 ourCounting{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16 };
	// Invertible, with determinant 4, although two diagonal elements are zero, so an inverse
	// cannot simply divide by the diagonal.
	const Matrix4x4 ourSparse{ 2, 0, 1, 0, 0, 1, 0, 3, 1, 0, 0, 1, 0, 2, 1, 0 };
	const Matrix4x4 ourIdentity{ 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1, 0, 0, 0, 0, 1 };

	// Only row 4 differs from the identity, because a row vector with w = 1 adds that row to its
	// result.
	Matrix4x4 MakeTranslation(float aX, float aY, float aZ)
	{
		Matrix4x4 result;
		result(4, 1) = aX;
		result(4, 2) = aY;
		result(4, 3) = aZ;
		return result;
	}

	// Row 1 is where the X axis ends up, so a positive angle turns X towards Y.
	Matrix4x4 MakeRotationAboutZ(float aRadians)
	{
		Matrix4x4 result;
		result(1, 1) = std::cos(aRadians);
		result(1, 2) = std::sin(aRadians);
		result(2, 1) = -std::sin(aRadians);
		result(2, 2) = std::cos(aRadians);
		return result;
	}
}

TEST(Matrix4x4, DefaultIsIdentityAndElementsAreAddressedRowByRowFromOne)
{
	EXPECT_EQ(Matrix4x4(), ourIdentity);

	for (int row = 1; row <= 4; ++row)
	{
		for (int column = 1; column <= 4; ++column)
		{
			const int index = (row - 1) * 4 + column - 1;
			EXPECT_EQ(ourCounting(row, column), static_cast<float>(index + 1));
			EXPECT_EQ(ourCounting[index], ourCounting(row, column));
			EXPECT_EQ(ourCounting.Data()[index], ourCounting(row, column));
		}
	}

	Matrix4x4 matrix;
	// (2, 3) is flat index (2 - 1) * 4 + 3 - 1 = 6. Writing through one accessor and reading
	// through the other shows that both reach the same element.
	matrix(2, 3) = 7.0f;
	EXPECT_EQ(matrix[6], 7.0f);
	matrix[12] = -2.0f;
	EXPECT_EQ(matrix(4, 1), -2.0f);
}

TEST(Matrix4x4, InitializerListRepeatsItsLastValueAndAnEmptyListGivesTheIdentity)
{
	const Matrix4x4 fromFour{ 1, 2, 3, 4 };
	for (int index = 0; index < 16; ++index)
	{
		EXPECT_EQ(fromFour[index], index < 4 ? static_cast<float>(index + 1) : 4.0f) << "index " << index;
	}

	const Matrix4x4 fromOne{ 5 };
	for (int index = 0; index < 16; ++index)
	{
		EXPECT_EQ(fromOne[index], 5.0f) << "index " << index;
	}

	// The list is a named variable because empty braces would pick the default constructor and
	// leave the list constructor untested.
	const std::initializer_list<float> empty;
	EXPECT_EQ(Matrix4x4(empty), Matrix4x4());
}

TEST(Matrix4x4, TooLongInitializerListAndOutOfRangeAccessFailTheirAssertions)
{
	// The extra parentheses keep the preprocessor from splitting the list at its commas.
	EXPECT_ASSERTION((Matrix4x4{ 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12, 13, 14, 15, 16, 17 }),
		"aList.size( ) <= myLength && \"Initializer list contains too many values.\"");

	const char* const boundsText =
		"aRow > 0 && aRow < 5 && aColumn > 0 && aColumn < 5 && \"Argument out of bounds\"";
	// The first four pairs each break a single bound, so dropping any one of the four comparisons
	// is noticed.
	const std::vector<std::pair<int, int>> outside = { { 0, 1 }, { 5, 1 }, { 1, 0 }, { 1, 5 }, { -1, -1 } };
	Matrix4x4 matrix;
	const Matrix4x4& constMatrix = matrix;
	for (const auto& [row, column] : outside)
	{
		SCOPED_TRACE(testing::Message() << "row " << row << ", column " << column);
		EXPECT_ASSERTION(matrix(row, column) = 1.0f, boundsText);
		EXPECT_ASSERTION(static_cast<void>(constMatrix(row, column)), boundsText);
	}

	for (const int index : { -1, 16 })
	{
		EXPECT_ASSERTION(matrix[index] = 1.0f, "Index out of bounds");
		EXPECT_ASSERTION(static_cast<void>(constMatrix[index]), "Index out of bounds");
	}
	// The rejected writes must not have changed any element.
	EXPECT_EQ(matrix, Matrix4x4());
}

TEST(Matrix4x4, ProductIsRowsTimesColumnsWithTheLeftOperandFirst)
{
	// Element (1, 1) is 1*2 + 2*0 + 3*1 + 4*0 = 5, while the reversed product starts with 2*1 +
	// 0*5 + 1*9 + 0*13 = 11, so swapped operands cannot pass.
	const Matrix4x4 countingTimesSparse{ 5, 10, 5, 9, 17, 22, 13, 25, 29, 34, 21, 41, 41, 46, 29, 57 };
	const Matrix4x4 sparseTimesCounting{ 11, 14, 17, 20, 44, 48, 52, 56, 14, 16, 18, 20, 19, 22, 25, 28 };

	EXPECT_EQ(ourCounting * ourSparse, countingTimesSparse);
	EXPECT_EQ(ourSparse * ourCounting, sparseTimesCounting);
	EXPECT_EQ(ourCounting * Matrix4x4(), ourCounting);

	Matrix4x4 accumulated = ourCounting;
	accumulated *= ourSparse;
	EXPECT_EQ(accumulated, countingTimesSparse);
}

TEST(Matrix4x4, MultiplyingByItselfInPlaceGivesTheSquare)
{
	const Matrix4x4 square{ 90, 100, 110, 120, 202, 228, 254, 280, 314, 356, 398, 440, 426, 484, 542, 600 };

	// Both operands are the same object, so results must not overwrite elements still to be read.
	// With 90 already stored in (1, 1), element (1, 2) would become 278 instead of 100.
	Matrix4x4 matrix = ourCounting;
	Matrix4x4& result = (matrix *= matrix);
	EXPECT_EQ(&result, &matrix);
	EXPECT_EQ(matrix, square);
}

TEST(Matrix4x4, RowVectorIsTransformedFromTheLeft)
{
	// The point (1, 0, 0) turns to (0, 1, 0) and then moves to (10, 21, 30). Moving first would
	// end near (-20, 11, 30).
	const Matrix4x4 rotateThenMove = MakeRotationAboutZ(1.5707964f) * MakeTranslation(10.0f, 20.0f, 30.0f);

	const Vector4 point = Vector4{ 1.0f, 0.0f, 0.0f, 1.0f } * rotateThenMove;
	EXPECT_NEAR(point.x, 10.0f, 1e-5f);
	EXPECT_NEAR(point.y, 21.0f, 1e-5f);
	EXPECT_NEAR(point.z, 30.0f, 1e-5f);
	EXPECT_FLOAT_EQ(point.w, 1.0f);

	// With w = 0 row 4 contributes nothing, so a direction turns but does not move.
	const Vector4 direction = Vector4{ 1.0f, 0.0f, 0.0f, 0.0f } * rotateThenMove;
	EXPECT_NEAR(direction.x, 0.0f, 1e-6f);
	EXPECT_NEAR(direction.y, 1.0f, 1e-6f);
	EXPECT_FLOAT_EQ(direction.z, 0.0f);
	EXPECT_FLOAT_EQ(direction.w, 0.0f);

	EXPECT_EQ((Vector4{ 1.0f, 2.0f, 3.0f, 4.0f } * ourCounting), (Vector4{ 90.0f, 100.0f, 110.0f, 120.0f }));
}

TEST(Matrix4x4, TransposeSwapsRowsAndColumns)
{
	const Matrix4x4 transposed = Matrix4x4::Transpose(ourCounting);
	EXPECT_EQ(transposed, (Matrix4x4{ 1, 5, 9, 13, 2, 6, 10, 14, 3, 7, 11, 15, 4, 8, 12, 16 }));
	EXPECT_EQ(Matrix4x4::Transpose(transposed), ourCounting);
}

TEST(Matrix4x4, InverseUndoesTheMatrixOnBothSides)
{
	Matrix4x4 scaled;
	scaled(1, 1) = 2.0f;
	scaled(2, 2) = 0.5f;
	scaled(3, 3) = 4.0f;
	// The single value fills all sixteen elements, so (4, 4) stays 0 and the inverse cannot assume
	// an affine last column.
	Matrix4x4 projection({ 0 });
	projection(1, 1) = 1.0f;
	projection(2, 2) = 1.7777778f;
	projection(3, 3) = 1.0000067f;
	projection(3, 4) = 1.0f;
	projection(4, 3) = -0.0100001f;

	const std::vector<Matrix4x4> invertible = {
		Matrix4x4(),
		ourSparse,
		scaled * MakeRotationAboutZ(0.7f) * MakeTranslation(-3.0f, 8.0f, 1.5f),
		projection,
		Matrix4x4{ 4, 7, 2, 3, 0, 5, 1, 9, 6, 2, 8, 1, 3, 3, 0, 5 },
	};
	for (std::size_t index = 0; index < invertible.size(); ++index)
	{
		SCOPED_TRACE(testing::Message() << "matrix " << index);
		const Matrix4x4 inverse = Matrix4x4::GetInverse(invertible[index]);
		ExpectMatrixNear(invertible[index] * inverse, Matrix4x4(), 1e-4f);
		ExpectMatrixNear(inverse * invertible[index], Matrix4x4(), 1e-4f);
	}
}

TEST(Matrix4x4, SingularMatrixHasTheIdentityAsInverseInsteadOfInfinities)
{
	// A zero row is the obvious singular case; the counting matrix has no zero element and is
	// singular only through its dependent rows.
	Matrix4x4 flattened;
	flattened(2, 2) = 0.0f;

	EXPECT_EQ(Matrix4x4::GetInverse(flattened), Matrix4x4());
	EXPECT_EQ(Matrix4x4::GetInverse(ourCounting), Matrix4x4());
	EXPECT_EQ(Matrix4x4::GetInverse(Matrix4x4({ 0 })), Matrix4x4());
}

TEST(Matrix4x4, FastInverseOfARigidMatrixMatchesTheGeneralInverse)
{
	// Rotation and translation only: without scale the rotation part is inverted by its transpose,
	// which a shortcut inverse may rely on.
	const Matrix4x4 rigid = MakeRotationAboutZ(-2.1f) * MakeTranslation(4.0f, -7.0f, 12.0f);

	const Matrix4x4 fast = Matrix4x4::GetFastInverse(rigid);
	ExpectMatrixNear(fast, Matrix4x4::GetInverse(rigid), 1e-5f);
	ExpectMatrixNear(rigid * fast, Matrix4x4(), 1e-5f);
	EXPECT_EQ(fast(4, 4), 1.0f);
	EXPECT_EQ(fast(1, 4), 0.0f);
}
