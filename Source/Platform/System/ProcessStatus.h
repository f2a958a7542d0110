#pragma once

#include "Platform/System/WinDef.h"

// Processor times and memory of the process and the machine, read from /proc, in the shape of
// the Windows process-status calls. Times are in 100-ns units.

struct FILETIME
{
	DWORD dwLowDateTime;
	DWORD dwHighDateTime;
};

using LPFILETIME = FILETIME*;

struct PROCESS_MEMORY_COUNTERS
{
	DWORD cb;
	DWORD PageFaultCount;
	SIZE_T PeakWorkingSetSize;
	SIZE_T WorkingSetSize;
	SIZE_T QuotaPeakPagedPoolUsage;
	SIZE_T QuotaPagedPoolUsage;
	SIZE_T QuotaPeakNonPagedPoolUsage;
	SIZE_T QuotaNonPagedPoolUsage;
	SIZE_T PagefileUsage;
	SIZE_T PeakPagefileUsage;
};

static_assert(sizeof(PROCESS_MEMORY_COUNTERS) == 72);

using PPROCESS_MEMORY_COUNTERS = PROCESS_MEMORY_COUNTERS*;

// The handle of the calling process; the only process the other calls accept.
HANDLE GetCurrentProcess();

// All processors together since start-up. As on Windows, the kernel time includes the idle time.
// Any of the three may be null.
BOOL GetSystemTimes(LPFILETIME anIdleTime, LPFILETIME aKernelTime, LPFILETIME aUserTime);

// The creation time is absolute (since 1 January 1601, UTC); the exit time of a running process is 0.
BOOL GetProcessTimes(HANDLE aProcess, LPFILETIME aCreationTime, LPFILETIME anExitTime, LPFILETIME aKernelTime,
	LPFILETIME aUserTime);

// The working set is the resident set; Linux has no paged pools or page-file charge, so those are 0.
BOOL K32GetProcessMemoryInfo(HANDLE aProcess, PPROCESS_MEMORY_COUNTERS aCounters, DWORD aSize);
