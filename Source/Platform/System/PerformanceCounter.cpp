/*
 * Scales the system's monotonic clock to a fixed rate shared by both calls, so counts divided by
 * frequency give seconds.
 */
#include "Platform/System/PerformanceCounter.h"

#include <ctime>

namespace
{
	constexpr LONGLONG CountsPerSecond = 10'000'000;
	constexpr LONGLONG NanosecondsPerCount = 1'000'000'000 / CountsPerSecond;
}

BOOL QueryPerformanceCounter(LARGE_INTEGER* aCount)
{
	timespec now{};
	if (aCount == nullptr || clock_gettime(CLOCK_MONOTONIC, &now) != 0)
	{
		return FALSE;
	}
	// 2 s and 350 ns give 20,000,003: the last 50 ns are dropped.
	aCount->QuadPart = static_cast<LONGLONG>(now.tv_sec) * CountsPerSecond + now.tv_nsec / NanosecondsPerCount;
	return TRUE;
}

BOOL QueryPerformanceFrequency(LARGE_INTEGER* aFrequency)
{
	if (aFrequency == nullptr)
	{
		return FALSE;
	}
	aFrequency->QuadPart = CountsPerSecond;
	return TRUE;
}
