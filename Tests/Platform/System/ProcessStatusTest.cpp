/*
 * Reads processor times and memory figures for the running process and the machine, then checks
 * them against each other and against known work. Most checks compare a reading before the work
 * with one after it: Spin burns processor time, and filling a large block grows the resident
 * memory. The rest cover the creation time, optional null outputs, foreign process handles and
 * records too small.
 */
#include <gtest/gtest.h>

#include "Platform/System/ProcessStatus.h"

#include <chrono>
#include <cstring>
#include <ctime>
#include <memory>

namespace
{
	// Joins the halves into one count of 100 ns units: high 1 and low 5 give 4'294'967'301. The
	// cast comes before the shift because shifting a 32-bit value by 32 is undefined.
	ULONGLONG Units(const FILETIME& aTime)
	{
		return (static_cast<ULONGLONG>(aTime.dwHighDateTime) << 32) | aTime.dwLowDateTime;
	}

	struct Times
	{
		ULONGLONG systemIdle;
		ULONGLONG systemKernel;
		ULONGLONG systemUser;
		ULONGLONG processKernel;
		ULONGLONG processUser;
	};

	Times ReadTimes()
	{
		FILETIME idle{};
		FILETIME kernel{};
		FILETIME user{};
		FILETIME creation{};
		FILETIME exit{};
		FILETIME processKernel{};
		FILETIME processUser{};
		EXPECT_TRUE(GetSystemTimes(&idle, &kernel, &user));
		EXPECT_TRUE(GetProcessTimes(GetCurrentProcess(), &creation, &exit, &processKernel, &processUser));
		return Times{ Units(idle), Units(kernel), Units(user), Units(processKernel), Units(processUser) };
	}

	// Busy until the process has used the given processor time, however loaded the machine is.
	void Spin(std::chrono::milliseconds aProcessorTime)
	{
		// clock() counts the process's processor time, not elapsed time. With POSIX's 1'000'000
		// clocks per second, 300 ms become 300'000.
		const std::clock_t end = std::clock() + static_cast<std::clock_t>(aProcessorTime.count() * CLOCKS_PER_SEC / 1000);
		volatile unsigned counter = 0;
		while (std::clock() < end)
		{
			counter = counter + 1;
		}
	}

	SIZE_T WorkingSet()
	{
		PROCESS_MEMORY_COUNTERS counters{};
		EXPECT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)));
		return counters.WorkingSetSize;
	}
}

TEST(ProcessStatus, ProcessorTimesAdvanceAndTheProcessShareStaysWithinTheMachine)
{
	const Times before = ReadTimes();
	EXPECT_GE(before.systemKernel, before.systemIdle) << "the kernel time includes the idle time";
	Spin(std::chrono::milliseconds(300));
	const Times after = ReadTimes();

	const ULONGLONG processSpent = (after.processUser - before.processUser) + (after.processKernel - before.processKernel);
	// Kernel time already contains idle time, so adding idle here would count it twice.
	const ULONGLONG systemSpent = (after.systemUser - before.systemUser) + (after.systemKernel - before.systemKernel);
	// 2'500'000 units are 250 ms, which leaves 50 ms of slack for coarse ticks.
	EXPECT_GE(processSpent, 2'500'000u) << "300 ms of processor time, counted in ticks of 10 ms or less";
	EXPECT_GE(systemSpent, processSpent);
	EXPECT_GE(after.systemIdle, before.systemIdle);
}

TEST(ProcessStatus, CreationTimeIsTodayAndOtherProcessesAreRefused)
{
	FILETIME creation{};
	// Starts at a nonzero value, so the zero below proves that the call wrote it.
	FILETIME exit{ 1, 1 };
	ASSERT_TRUE(GetProcessTimes(GetCurrentProcess(), &creation, &exit, nullptr, nullptr));
	EXPECT_EQ(Units(exit), 0u);
	// FILETIME counts from 1601, which lies 11'644'473'600 seconds before the Unix epoch. time()
	// drops fractions of a second, hence the extra second allowed below.
	const ULONGLONG now = (static_cast<ULONGLONG>(std::time(nullptr)) + 11'644'473'600ull) * 10'000'000ull;
	EXPECT_LE(Units(creation), now + 10'000'000ull);
	EXPECT_GE(Units(creation), now - 3600ull * 10'000'000ull) << "a test program started within the hour";

	const HANDLE otherProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(1234));
	FILETIME time{};
	EXPECT_FALSE(GetProcessTimes(otherProcess, &time, &time, &time, &time));
	PROCESS_MEMORY_COUNTERS counters{};
	EXPECT_FALSE(K32GetProcessMemoryInfo(otherProcess, &counters, sizeof(counters)));
	EXPECT_TRUE(GetSystemTimes(nullptr, nullptr, nullptr));
}

TEST(ProcessStatus, WorkingSetIsTheResidentSetAndFollowsTouchedMemory)
{
	PROCESS_MEMORY_COUNTERS counters{};
	ASSERT_TRUE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, sizeof(counters)));
	// Two 4-byte and eight 8-byte fields make 72. The field was zero before, so the call filled it
	// in.
	EXPECT_EQ(counters.cb, 72u);
	EXPECT_GT(counters.WorkingSetSize, 1024u * 1024u);
	EXPECT_GE(counters.PeakWorkingSetSize, counters.WorkingSetSize);
	EXPECT_GT(counters.PageFaultCount, 0u);
	EXPECT_FALSE(K32GetProcessMemoryInfo(GetCurrentProcess(), &counters, 40)) << "a record too small";
	EXPECT_FALSE(K32GetProcessMemoryInfo(GetCurrentProcess(), nullptr, sizeof(counters)));

	const SIZE_T before = WorkingSet();
	constexpr std::size_t size = 64 * 1024 * 1024;
	const std::unique_ptr<char[]> block(new char[size]);
	// Fresh pages become resident when written, so allocating alone would not raise the working
	// set.
	std::memset(block.get(), 1, size);
	const SIZE_T after = WorkingSet();
	EXPECT_GE(after, before + size * 3 / 4);
	EXPECT_EQ(block[size - 1], 1);
}
