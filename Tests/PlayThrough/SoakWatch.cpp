/*
 * Writes a soak run's memory readings and hub arrivals to a log and a CSV, and judges them once
 * the run is over. Readings come from the process itself, and the caller hands them back in as
 * samples, which are kept in memory as well as written out. The two judges are pure functions over
 * those lists: an empty string means passed, other text names the minutes that differ.
 */
#include "SoakWatch.h"

#include <algorithm>
#include <chrono>
#include <cmath>
#include <ctime>
#include <iomanip>
#include <sstream>
#include <utility>

#ifdef __SANITIZE_ADDRESS__
#include <cstddef>
// The sanitizer runtime's allocator statistics; GCC ships no header that declares them.
extern "C" std::size_t __sanitizer_get_current_allocated_bytes();
#else
#include <malloc.h>
#endif

namespace
{
	// The larger of the two allowances counts: at 200 MB the 5 percent is only 10, so 20 MB holds;
	// at 1000 MB it is 50 MB.
	constexpr double ourAllowedFraction = 0.05;
	constexpr double ourAllowedMegabytes = 20.0;

	std::string WallClock()
	{
		const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
		std::tm parts{};
		gmtime_r(&now, &parts);
		std::ostringstream text;
		text << std::put_time(&parts, "%H:%M:%S");
		return text.str();
	}
}

SoakWatch::SoakWatch(const std::filesystem::path& aFolder)
{
	// Opening a file does not create its folder, so this comes first.
	std::filesystem::create_directories(aFolder);
	myLog.open(aFolder / "soak.log");
	myCsv.open(aFolder / "soak.csv");
	myCsv << "kind,minute,resident_mb,heap_mb,progress,hearts,objects,where\n";
}

std::optional<double> SoakWatch::ReadResidentMegabytes()
{
	std::ifstream status("/proc/self/status");
	for (std::string line; std::getline(status, line);)
	{
		if (line.starts_with("VmRSS:"))
		{
			// The kernel gives the figure in kB after the six-character label; stod skips the
			// blanks and stops at the unit, so 204800 kB becomes 200.0.
			return std::stod(line.substr(6)) / 1024.0;
		}
	}
	return std::nullopt;
}

double SoakWatch::ReadHeapInUseMegabytes()
{
	constexpr double megabyte = 1024.0 * 1024.0;
#ifdef __SANITIZE_ADDRESS__
	return static_cast<double>(__sanitizer_get_current_allocated_bytes()) / megabyte;
#else
	const struct mallinfo2 heap = mallinfo2();
	// glibc counts blocks it mapped directly, as it does large ones, apart from those in its
	// arenas; without the second term they would be missed.
	return static_cast<double>(heap.uordblks + heap.hblkhd) / megabyte;
#endif
}

// Under AddressSanitizer resident memory also holds shadow memory and freed blocks in quarantine,
// so the heap figure is judged there.
double SoakWatch::MemorySample::*SoakWatch::JudgedFigure()
{
#ifdef __SANITIZE_ADDRESS__
	return &MemorySample::heapMegabytes;
#else
	return &MemorySample::megabytes;
#endif
}

void SoakWatch::Log(const std::string& aLine)
{
	// endl flushes, so the lines up to a crash are on disk.
	myLog << WallClock() << ' ' << aLine << std::endl;
}

void SoakWatch::AddMemorySample(const MemorySample& aSample, const std::string& aWhere)
{
	myMemorySamples.push_back(aSample);
	myCsv << "memory," << aSample.minute << ',' << std::fixed << std::setprecision(1) << aSample.megabytes << ','
		  << aSample.heapMegabytes << ",,,," << aWhere << std::endl;
	Log("minute " + std::to_string(aSample.minute) + ": " + std::to_string(std::lround(aSample.megabytes)) + " MB resident, " +
		std::to_string(std::lround(aSample.heapMegabytes)) + " MB heap in use, " + aWhere);
}

void SoakWatch::AddHubArrival(const HubArrival& anArrival)
{
	myHubArrivals.push_back(anArrival);
	myCsv << "hub," << anArrival.minute << ",,," << anArrival.progress << ',' << anArrival.hearts << ',' << anArrival.objects << ",Hub"
		  << std::endl;
	Log("arrival in the hub with progress " + std::to_string(anArrival.progress) + " and " + std::to_string(anArrival.hearts) +
		" hearts: " + std::to_string(anArrival.objects) + " live objects");
}

std::string SoakWatch::JudgeMemory(const std::vector<MemorySample>& someSamples, const int aRunMinutes, double MemorySample::*aFigure)
{
	// A 60-minute run is measured against minute 10, past the start-up; runs under 12 minutes use
	// minute 1.
	const int referenceMinute = std::max(1, aRunMinutes / 6);
	const auto reference = std::find_if(someSamples.begin(), someSamples.end(),
		[referenceMinute](const MemorySample& aSample) { return aSample.minute == referenceMinute; });
	if (reference == someSamples.end())
	{
		return "no memory sample at minute " + std::to_string(referenceMinute);
	}
	const double referenceMegabytes = *reference.*aFigure;
	const double allowed = std::max(referenceMegabytes * ourAllowedFraction, ourAllowedMegabytes);
	std::ostringstream grown;
	for (const MemorySample& sample : someSamples)
	{
		// Only the second half is judged, from minute 30 of 60, and a fall beyond the allowance
		// counts like a rise.
		if (sample.minute * 2 >= aRunMinutes && std::abs(sample.*aFigure - referenceMegabytes) > allowed)
		{
			grown << "minute " << sample.minute << ": " << std::lround(sample.*aFigure) << " MB against " << std::lround(referenceMegabytes)
				  << " MB at minute " << referenceMinute << "; ";
		}
	}
	return grown.str();
}

std::string SoakWatch::JudgeHubArrivals(const std::vector<HubArrival>& someArrivals)
{
	std::map<std::pair<int, int>, HubArrival> firsts;
	std::ostringstream differing;
	for (const HubArrival& arrival : someArrivals)
	{
		// try_emplace keeps the first arrival, so slow growth cannot shift the baseline: 500, 501,
		// 502 objects report both later arrivals against 500.
		const auto [first, isFirst] = firsts.try_emplace(std::make_pair(arrival.progress, arrival.hearts), arrival);
		if (!isFirst && first->second.objects != arrival.objects)
		{
			differing << "minute " << arrival.minute << ", progress " << arrival.progress << ", " << arrival.hearts << " hearts: " << arrival.objects
					  << " objects against " << first->second.objects << " at minute " << first->second.minute << "; ";
		}
	}
	return differing.str();
}

const std::vector<SoakWatch::MemorySample>& SoakWatch::GetMemorySamples() const
{
	return myMemorySamples;
}

const std::vector<SoakWatch::HubArrival>& SoakWatch::GetHubArrivals() const
{
	return myHubArrivals;
}
