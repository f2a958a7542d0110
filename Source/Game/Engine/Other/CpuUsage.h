#pragma once

#include <cstdint>

// The process's share of all processors' time since the first measurement, in percent.
class CpuUsage
{
public:
	// -1 on the first call and whenever the platform cannot tell.
	float Measure();

	// -1 when no system time has passed, which would otherwise divide zero by zero.
	static float GetShare(uint64_t aProcessTime, uint64_t aSystemTime);

private:
	bool myIsFirstCall = true;
	uint64_t mySystemKernel = 0;
	uint64_t mySystemUser = 0;
	uint64_t myProcessKernel = 0;
	uint64_t myProcessUser = 0;
};
