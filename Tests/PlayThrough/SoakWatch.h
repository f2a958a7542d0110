#pragma once

#include <filesystem>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <vector>

// What a long run keeps of itself: the most resident memory and heap in use of each wall minute, the
// number of live game objects at each arrival in the hub, written as they come to a log and a CSV
// file, and judged at the end. The memory is flat when every sample from the second half on stays
// within 5 % or 20 MB (whichever is wider) of the sample at the reference minute; arrivals with the
// same keystone progress and hearts find the same number of objects, since the hub builds what the
// progress shows and the heads-up display a heart image for each heart (a level built again offers
// its health upgrade again).
class SoakWatch
{
public:
	struct MemorySample
	{
		int minute = 0;
		double megabytes = 0.0;
		double heapMegabytes = 0.0;
	};

	struct HubArrival
	{
		int minute = 0;
		int progress = 0;
		int hearts = 0;
		int objects = 0;
	};

	// Writes "soak.log" and "soak.csv" into the folder, creating it.
	explicit SoakWatch(const std::filesystem::path& aFolder);

	// This process's resident memory, from /proc/self/status; nullopt where it cannot be read.
	static std::optional<double> ReadResidentMegabytes();
	// The bytes the allocator has handed out and not had back: set beside the resident memory, it
	// tells a growing live heap from freed memory the allocator keeps.
	static double ReadHeapInUseMegabytes();
	// The figure a soak is judged by: resident memory, but under the address sanitizer the heap in use,
	// as resident memory there is mostly the sanitizer runtime's shadow memory and its quarantine of
	// freed blocks, which cycles by design.
	static double MemorySample::*JudgedFigure();

	void Log(const std::string& aLine);
	void AddMemorySample(const MemorySample& aSample, const std::string& aWhere);
	void AddHubArrival(const HubArrival& anArrival);

	// Empty when flat, else what grew. The reference minute is a sixth of the run (10 of an hour), the
	// judged samples those from half the run on; the figure judged is resident memory unless another
	// is named.
	static std::string JudgeMemory(const std::vector<MemorySample>& someSamples, int aRunMinutes,
		double MemorySample::*aFigure = &MemorySample::megabytes);
	// Empty when every arrival found as many objects as the first with its progress and hearts.
	static std::string JudgeHubArrivals(const std::vector<HubArrival>& someArrivals);

	const std::vector<MemorySample>& GetMemorySamples() const;
	const std::vector<HubArrival>& GetHubArrivals() const;

private:
	std::ofstream myLog;
	std::ofstream myCsv;
	std::vector<MemorySample> myMemorySamples;
	std::vector<HubArrival> myHubArrivals;
};
