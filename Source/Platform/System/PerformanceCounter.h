#pragma once

#include "Platform/System/WinDef.h"

union LARGE_INTEGER
{
	struct
	{
		DWORD LowPart;
		LONG HighPart;
	} u;
	LONGLONG QuadPart;
};

// The performance counter: a monotonic clock at 10,000,000 counts per second (100 ns), so that
// code working in 100-ns ticks divides exactly.
BOOL QueryPerformanceCounter(LARGE_INTEGER* aCount);
BOOL QueryPerformanceFrequency(LARGE_INTEGER* aFrequency);
