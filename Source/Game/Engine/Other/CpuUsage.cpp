/*
 * Reports the process's processor time as a share of the whole system's. The first call, when it
 * can read the times, stores four running totals as a baseline and returns -1. Later calls divide
 * the growth since then, and because the baseline does not move, the result is an average over the
 * whole span and not the momentary load.
 */
#include "Game/Engine/Other/CpuUsage.h"

#include "Platform/System/ProcessStatus.h"

namespace
{
	uint64_t ToTicks(const FILETIME& aTime)
	{
		// The high half is widened before the shift, since shifting a 32-bit value by 32 is
		// undefined.
		return (static_cast<uint64_t>(aTime.dwHighDateTime) << 32) | aTime.dwLowDateTime;
	}
}

float CpuUsage::Measure()
{
	FILETIME idle{}, systemKernel{}, systemUser{}, creation{}, exit{}, processKernel{}, processUser{};
	if (!GetSystemTimes(&idle, &systemKernel, &systemUser) ||
		!GetProcessTimes(GetCurrentProcess(), &creation, &exit, &processKernel, &processUser))
	{
		myIsFirstCall = false;
		return -1.0f;
	}
	if (myIsFirstCall)
	{
		mySystemKernel = ToTicks(systemKernel);
		mySystemUser = ToTicks(systemUser);
		myProcessKernel = ToTicks(processKernel);
		myProcessUser = ToTicks(processUser);
		myIsFirstCall = false;
		return -1.0f;
	}
	const uint64_t process = (ToTicks(processUser) - myProcessUser) + (ToTicks(processKernel) - myProcessKernel);
	// Windows counts idle time within the system's kernel time, so this sum already covers it and
	// idle is not added.
	const uint64_t system = (ToTicks(systemUser) - mySystemUser) + (ToTicks(systemKernel) - mySystemKernel);
	return GetShare(process, system);
}

float CpuUsage::GetShare(uint64_t aProcessTime, uint64_t aSystemTime)
{
	if (aSystemTime == 0)
	{
		return -1.0f;
	}
	// For example, 50 ticks of 400 give 12.5.
	return static_cast<float>(static_cast<double>(aProcessTime) * 100.0 / static_cast<double>(aSystemTime));
}
