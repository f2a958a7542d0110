#include <gtest/gtest.h>

#include "Platform/Audio/HandleCounter.h"

#include <climits>
#include <cstdint>

namespace
{
	using Platform::HandleCounter;

	TEST(HandleCounterTest, CountsUpFromOneWithoutRepeating)
	{
		HandleCounter counter;
		for (std::uint32_t expected = 1; expected <= 1000; ++expected)
		{
			ASSERT_EQ(counter.Next(), expected);
		}
	}

	// Handles above INT_MAX would read as negative, and 0xffffffff as -1 ("none"), in the int that
	// the engine keeps a sample handle in: the counter stops before it gets there and never wraps
	// around to hand out old handles again.
	TEST(HandleCounterTest, StopsAtTheLargestPositiveSignedHandle)
	{
		HandleCounter counter(INT_MAX - 1);
		EXPECT_EQ(counter.Next(), static_cast<std::uint32_t>(INT_MAX - 1));
		EXPECT_EQ(counter.Next(), static_cast<std::uint32_t>(INT_MAX));
		for (int call = 0; call < 3; ++call)
		{
			EXPECT_EQ(counter.Next(), 0u);
		}
	}
}
