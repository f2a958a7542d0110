/*
 * Checks the performance counter's fixed rate, its refusal of null and its order, then compares
 * its tick length with the steady clock.
 */
#include <gtest/gtest.h>

#include "Platform/System/PerformanceCounter.h"

#include <chrono>
#include <thread>

TEST(PerformanceCounter, CountsMonotonicallyAtTenMegahertz)
{
	LARGE_INTEGER frequency{};
	ASSERT_TRUE(QueryPerformanceFrequency(&frequency));
	EXPECT_EQ(frequency.QuadPart, 10'000'000);
	EXPECT_FALSE(QueryPerformanceFrequency(nullptr));
	EXPECT_FALSE(QueryPerformanceCounter(nullptr));

	LARGE_INTEGER previous{};
	ASSERT_TRUE(QueryPerformanceCounter(&previous));
	for (int reading = 0; reading < 100'000; ++reading)
	{
		LARGE_INTEGER now{};
		ASSERT_TRUE(QueryPerformanceCounter(&now));
		// Two readings may fall within one 100 ns tick, so equal values are allowed.
		ASSERT_GE(now.QuadPart, previous.QuadPart);
		previous = now;
	}
}

TEST(PerformanceCounter, TicksAreHundredNanosecondsOfTheSteadyClock)
{
	LARGE_INTEGER start{};
	// The steady clock is read outside both counter readings, so its interval encloses the counted
	// one, hence the upper bound below.
	const auto steadyStart = std::chrono::steady_clock::now();
	ASSERT_TRUE(QueryPerformanceCounter(&start));
	std::this_thread::sleep_for(std::chrono::milliseconds(30));
	LARGE_INTEGER end{};
	ASSERT_TRUE(QueryPerformanceCounter(&end));
	const auto steadyEnd = std::chrono::steady_clock::now();

	const long long counted = end.QuadPart - start.QuadPart;
	const long long measured = std::chrono::duration_cast<std::chrono::nanoseconds>(steadyEnd - steadyStart).count() / 100;
	// 30 ms make 300'000 ticks of 100 ns, and a sleep may run longer.
	EXPECT_GE(counted, 300'000);
	EXPECT_LE(counted, measured);
	EXPECT_GE(counted, measured - 100'000) << "more than 10 ms apart from the steady clock";
	EXPECT_EQ(end.u.LowPart, static_cast<DWORD>(end.QuadPart & 0xFFFFFFFF));
}
