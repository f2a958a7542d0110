#pragma once

#include "CommonUtilities/Math/Vector3.h"

#include <gtest/gtest.h>

// Expects each coordinate within aTolerance of the expected one.
inline void ExpectNear(const CommonUtilities::Vector3f& anActual, const CommonUtilities::Vector3f& anExpected,
	const float aTolerance = 1e-4f)
{
	EXPECT_NEAR(anActual.x, anExpected.x, aTolerance);
	EXPECT_NEAR(anActual.y, anExpected.y, aTolerance);
	EXPECT_NEAR(anActual.z, anExpected.z, aTolerance);
}
