/*
 * Answers queries about processor time and memory by parsing text from /proc afresh on each call.
 * Values are picked out by the key of their line or by field number, and tick counts are rescaled
 * to 100-ns units before being split into the halves of a FILETIME. Each query gathers and checks
 * all its values before writing a result, so a failure leaves the caller's structures untouched.
 */
#include "Platform/System/ProcessStatus.h"

#include <unistd.h>

#include <fstream>
#include <optional>
#include <sstream>
#include <string>
#include <vector>

namespace
{
	const HANDLE ourCurrentProcess = reinterpret_cast<HANDLE>(static_cast<LONG_PTR>(-1));

	constexpr ULONGLONG UnitsPerSecond = 10'000'000;
	// From 1 January 1601 to 1 January 1970.
	constexpr ULONGLONG EpochOffsetSeconds = 11'644'473'600;

	std::optional<std::string> ReadText(const char* aPath)
	{
		std::ifstream stream(aPath);
		if (!stream)
		{
			return std::nullopt;
		}
		std::ostringstream text;
		text << stream.rdbuf();
		return text.str();
	}

	// Converts whole seconds and the remainder separately, so a large count does not overflow in
	// the multiplication and fractions survive. At 100 ticks per second, 250 ticks give 2 *
	// 10,000,000 + 50 * 10,000,000 / 100 = 25,000,000.
	ULONGLONG TicksToUnits(ULONGLONG aTicks)
	{
		static const long ticksPerSecond = sysconf(_SC_CLK_TCK);
		// sysconf returns -1 on failure; the fallback also rules out a division by zero.
		const ULONGLONG perSecond = ticksPerSecond > 0 ? static_cast<ULONGLONG>(ticksPerSecond) : 100;
		return aTicks / perSecond * UnitsPerSecond + aTicks % perSecond * UnitsPerSecond / perSecond;
	}

	void Store(LPFILETIME aTarget, ULONGLONG aUnits)
	{
		if (aTarget != nullptr)
		{
			aTarget->dwLowDateTime = static_cast<DWORD>(aUnits & 0xFFFFFFFF);
			aTarget->dwHighDateTime = static_cast<DWORD>(aUnits >> 32);
		}
	}

	// The numbers after the given key at the start of a line, e.g. "cpu " in /proc/stat.
	std::optional<std::vector<ULONGLONG>> ReadNumbersAfter(const std::string& aText, const std::string& aKey)
	{
		std::istringstream lines(aText);
		std::string line;
		while (std::getline(lines, line))
		{
			// Only the first matching line is used. The space in the key "cpu " keeps the
			// per-processor lines, such as "cpu0", from matching.
			if (line.compare(0, aKey.size(), aKey) != 0)
			{
				continue;
			}
			std::istringstream fields(line.substr(aKey.size()));
			std::vector<ULONGLONG> numbers;
			ULONGLONG number = 0;
			// Reading stops at the first field that is not a number, such as the "kB" after a
			// memory size. A line without numbers gives an empty list rather than nullopt, so
			// callers must check for both.
			while (fields >> number)
			{
				numbers.push_back(number);
			}
			return numbers;
		}
		return std::nullopt;
	}

	// The fields of /proc/self/stat after the command name, which may itself hold spaces and brackets.
	// The first of them is field 3 of the proc(5) numbering.
	std::optional<std::vector<std::string>> ReadOwnStatFields()
	{
		const std::optional<std::string> text = ReadText("/proc/self/stat");
		// Searching from the end finds the bracket that closes the name even if the name holds
		// one: "7 (a) b) S 1" leaves "S 1".
		const std::size_t nameEnd = text ? text->rfind(')') : std::string::npos;
		if (nameEnd == std::string::npos)
		{
			return std::nullopt;
		}
		std::istringstream stream(text->substr(nameEnd + 1));
		std::vector<std::string> fields;
		std::string field;
		while (stream >> field)
		{
			fields.push_back(field);
		}
		return fields;
	}

	std::optional<ULONGLONG> GetStatField(const std::vector<std::string>& aFields, std::size_t aFieldNumber)
	{
		// Field 14 is at index 11. A number below 3 would wrap to a huge index and be refused by
		// the range check.
		const std::size_t index = aFieldNumber - 3;
		if (index >= aFields.size())
		{
			return std::nullopt;
		}
		try
		{
			// stoull throws on text without a leading number and on overflow; both become a
			// missing value.
			return std::stoull(aFields[index]);
		}
		catch (const std::exception&)
		{
			return std::nullopt;
		}
	}
}

HANDLE GetCurrentProcess()
{
	return ourCurrentProcess;
}

BOOL GetSystemTimes(LPFILETIME anIdleTime, LPFILETIME aKernelTime, LPFILETIME aUserTime)
{
	const std::optional<std::string> text = ReadText("/proc/stat");
	const std::optional<std::vector<ULONGLONG>> cpu = text ? ReadNumbersAfter(*text, "cpu ") : std::nullopt;
	// user nice system idle iowait irq softirq (steal and guest time are not this machine's to use)
	if (!cpu || cpu->size() < 7)
	{
		return FALSE;
	}
	const std::vector<ULONGLONG>& ticks = *cpu;
	// Time spent waiting for input or output counts as idle, since the processor had nothing to
	// run.
	const ULONGLONG idle = ticks[3] + ticks[4];
	Store(anIdleTime, TicksToUnits(idle));
	// Interrupt time is added to kernel time. With idle included, kernel plus user is the total,
	// and subtracting idle from that gives the busy time.
	Store(aKernelTime, TicksToUnits(ticks[2] + ticks[5] + ticks[6] + idle));
	Store(aUserTime, TicksToUnits(ticks[0] + ticks[1]));
	return TRUE;
}

BOOL GetProcessTimes(HANDLE aProcess, LPFILETIME aCreationTime, LPFILETIME anExitTime, LPFILETIME aKernelTime,
	LPFILETIME aUserTime)
{
	if (aProcess != ourCurrentProcess)
	{
		return FALSE;
	}
	const std::optional<std::vector<std::string>> fields = ReadOwnStatFields();
	const std::optional<std::string> systemText = ReadText("/proc/stat");
	if (!fields || !systemText)
	{
		return FALSE;
	}
	const std::optional<ULONGLONG> userTicks = GetStatField(*fields, 14);
	const std::optional<ULONGLONG> kernelTicks = GetStatField(*fields, 15);
	const std::optional<ULONGLONG> startTicks = GetStatField(*fields, 22);
	const std::optional<std::vector<ULONGLONG>> bootTime = ReadNumbersAfter(*systemText, "btime ");
	if (!userTicks || !kernelTicks || !startTicks || !bootTime || bootTime->empty())
	{
		return FALSE;
	}
	// The boot time is in seconds since 1970 and the start ticks count from boot, so the epoch is
	// shifted in seconds before the scaled ticks are added.
	Store(aCreationTime, (bootTime->front() + EpochOffsetSeconds) * UnitsPerSecond + TicksToUnits(*startTicks));
	Store(anExitTime, 0);
	Store(aKernelTime, TicksToUnits(*kernelTicks));
	Store(aUserTime, TicksToUnits(*userTicks));
	return TRUE;
}

BOOL K32GetProcessMemoryInfo(HANDLE aProcess, PPROCESS_MEMORY_COUNTERS aCounters, DWORD aSize)
{
	if (aProcess != ourCurrentProcess || aCounters == nullptr || aSize < sizeof(PROCESS_MEMORY_COUNTERS))
	{
		return FALSE;
	}
	const std::optional<std::string> status = ReadText("/proc/self/status");
	const std::optional<std::vector<std::string>> fields = ReadOwnStatFields();
	const std::optional<std::vector<ULONGLONG>> resident = status ? ReadNumbersAfter(*status, "VmRSS:") : std::nullopt;
	const std::optional<std::vector<ULONGLONG>> peak = status ? ReadNumbersAfter(*status, "VmHWM:") : std::nullopt;
	const std::optional<ULONGLONG> minorFaults = fields ? GetStatField(*fields, 10) : std::nullopt;
	// Fields 11 and 13, which count the faults of waited-for children, are passed over.
	const std::optional<ULONGLONG> majorFaults = fields ? GetStatField(*fields, 12) : std::nullopt;
	if (!resident || resident->empty() || !peak || peak->empty() || !minorFaults || !majorFaults)
	{
		return FALSE;
	}
	*aCounters = PROCESS_MEMORY_COUNTERS{};
	aCounters->cb = sizeof(PROCESS_MEMORY_COUNTERS);
	aCounters->PageFaultCount = static_cast<DWORD>(*minorFaults + *majorFaults);
	// The status file gives sizes in units of 1024 bytes.
	aCounters->WorkingSetSize = static_cast<SIZE_T>(resident->front() * 1024);
	aCounters->PeakWorkingSetSize = static_cast<SIZE_T>(peak->front() * 1024);
	return TRUE;
}
