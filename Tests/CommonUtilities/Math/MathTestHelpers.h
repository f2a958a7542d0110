/*
 * Gives the math tests readable failure output and tolerant comparisons for colours and
 * three-component vectors. The comparisons return an AssertionResult, so a failing EXPECT_TRUE
 * shows both values, formatted by the PrintTo overloads.
 */
#pragma once

#include <gtest/gtest.h>

#include "CommonUtilities/Math/Color.h"
#include "CommonUtilities/Math/Vector2.h"
#include "CommonUtilities/Math/Vector3.h"

#include <cmath>
#include <ostream>

namespace CommonUtilities
{
	/* GoogleTest finds PrintTo by argument-dependent lookup, so the overloads must stay in the
	   namespace of the types they print. */
	template<typename T>
	void PrintTo(const Vector2<T>& aVector, std::ostream* aStream)
	{
		*aStream << "(" << aVector.x << ", " << aVector.y << ")";
	}

	template<typename T>
	void PrintTo(const Vector3<T>& aVector, std::ostream* aStream)
	{
		*aStream << "(" << aVector.x << ", " << aVector.y << ", " << aVector.z << ")";
	}

	inline void PrintTo(const Color& aColor, std::ostream* aStream)
	{
		*aStream << "(" << aColor.r << ", " << aColor.g << ", " << aColor.b << ", " << aColor.a << ")";
	}
}

inline testing::AssertionResult ColorsNear(const CommonUtilities::Color& anActual,
	const CommonUtilities::Color& anExpected, float aTolerance = 1e-5f)
{
	const float differences[] = { anActual.r - anExpected.r, anActual.g - anExpected.g,
		anActual.b - anExpected.b, anActual.a - anExpected.a };
	for (const float difference : differences)
	{
		/* Written as a negated <= so that a NaN difference fails; fabs(difference) > aTolerance
		   would be false for NaN and let it pass. */
		if (!(std::fabs(difference) <= aTolerance))
		{
			return testing::AssertionFailure() << testing::PrintToString(anActual) << " is not "
											   << testing::PrintToString(anExpected);
		}
	}
	return testing::AssertionSuccess();
}

inline testing::AssertionResult VectorsNear(const CommonUtilities::Vector3f& anActual,
	const CommonUtilities::Vector3f& anExpected, float aTolerance = 1e-5f)
{
	/* NaN fails here too, since the success branch needs all three comparisons to hold. */
	if (std::fabs(anActual.x - anExpected.x) <= aTolerance && std::fabs(anActual.y - anExpected.y) <= aTolerance &&
		std::fabs(anActual.z - anExpected.z) <= aTolerance)
	{
		return testing::AssertionSuccess();
	}
	return testing::AssertionFailure() << testing::PrintToString(anActual) << " is not "
									   << testing::PrintToString(anExpected);
}
