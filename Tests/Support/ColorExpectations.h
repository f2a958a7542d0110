/*
 * Compares two colours channel by channel, allowing for float rounding, so a failure names the
 * channel that differs.
 */
#pragma once

#include "CommonUtilities/Math/Color.h"

#include <gtest/gtest.h>

inline void ExpectColor(const CommonUtilities::Color& anActual, const CommonUtilities::Color& anExpected)
{
	EXPECT_FLOAT_EQ(anActual.r, anExpected.r);
	EXPECT_FLOAT_EQ(anActual.g, anExpected.g);
	EXPECT_FLOAT_EQ(anActual.b, anExpected.b);
	EXPECT_FLOAT_EQ(anActual.a, anExpected.a);
}
