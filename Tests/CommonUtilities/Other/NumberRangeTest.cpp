/*
 * Checks how NumberRange turns a double into a stored number and how it words its limits. Narrow
 * returns an optional that is empty when the value does not fit, and Describe gives the same
 * limits as text. One table runs each value through three ranges, and the second test compares
 * exact strings, so both sides of a limit are held in place.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Other/NumberRange.h"

#include <cstdint>

using CommonUtilities::NumberRange;

// A value is taken only when storing it keeps it: inside the range, whole for whole-number types,
// and neither rounded to zero nor to infinity for floats.
TEST(NumberRange, TakesOnlyWhatTheTypeHoldsWithinTheRange)
{
	struct Case
	{
		double value;
		bool positiveFloat;
		bool anyFloat;
		bool size;
	};
	const Case cases[] = {
		{ 30.0, true, true, true },
		{ 0.0, false, true, true },
		{ -1.0, false, true, false },
		{ 0.5, true, true, false },
		{ 1e300, false, false, false },
		{ -1e300, false, false, false },
		{ 1e-300, false, false, false },
		{ -1e-300, false, false, false },
		{ 1e-39, false, false, false }, // a float holds it only with lost precision
		{ 1.2e-38, true, true, false },
		{ 3.4e38, true, true, false },
		{ 3.5e38, false, false, false },
		{ 4294967295.0, true, true, true },
		{ 4294967296.0, true, true, false },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(NumberRange<float>::Positive().Narrow(testCase.value).has_value(), testCase.positiveFloat) << testCase.value;
		EXPECT_EQ(NumberRange<float>::Whole().Narrow(testCase.value).has_value(), testCase.anyFloat) << testCase.value;
		// 4294967295 is the largest uint32_t and passes, while 4294967296 is one too many; 0.5
		// fails for not being whole and -1 for lying below 0.
		EXPECT_EQ(NumberRange<uint32_t>::Whole().Narrow(testCase.value).has_value(), testCase.size) << testCase.value;
	}
	EXPECT_EQ(NumberRange<float>::Positive().Narrow(20.0), 20.0f);
	// The lower bound itself is accepted, while 6 lies one past the upper bound of 5.
	EXPECT_EQ(NumberRange<int>(-5, 5).Narrow(-5.0), -5);
	EXPECT_FALSE(NumberRange<int>(-5, 5).Narrow(6.0));
}

TEST(NumberRange, SaysItsRangeAsTheStoredTypeHoldsIt)
{
	EXPECT_EQ(NumberRange<float>::Positive().Describe(), "a number from 1.1754944e-38 to 3.4028235e+38");
	// This range spans zero, so the text also has to mention the gap around it, the one that 1e-39
	// falls into in the table above.
	EXPECT_EQ(NumberRange<float>::Whole().Describe(),
		"a number from -3.4028235e+38 to 3.4028235e+38, either 0 or no nearer to 0 than 1.1754944e-38");
	EXPECT_EQ(NumberRange<uint32_t>::Whole().Describe(), "a whole number from 0 to 4294967295");
	EXPECT_EQ(NumberRange<unsigned>::Positive().Describe(), "a whole number from 1 to 4294967295");
	EXPECT_EQ(CommonUtilities::FormatNumber(1e300), "1e+300");
}
