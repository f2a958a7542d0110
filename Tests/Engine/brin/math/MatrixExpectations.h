/*
 * Compares two matrices element by element within an absolute tolerance and names the row and
 * column of each mismatch.
 */
#pragma once

#include <gtest/gtest.h>

#include "Engine/brin/math/Matrix4x4.h"

inline void ExpectMatrixNear(const Vesk::Matrix4x4& anActual, const Vesk::Matrix4x4& anExpected, float aTolerance)
{
	for (int row = 1; row <= 4; ++row)
	{
		for (int column = 1; column <= 4; ++column)
		{
			EXPECT_NEAR(anActual(row, column), anExpected(row, column), aTolerance)
				<< "at row " << row << ", column " << column;
		}
	}
}
