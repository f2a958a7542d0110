/*
 * Checks the two judges on hand-made lists, and the CSV output through a real folder. The judges
 * are static and take whole lists, so an hour's run is a few literal samples. Each returns an
 * empty string for a pass and a description otherwise. Only the last test makes a watch, since the
 * output streams belong to the instance.
 */
#include "SoakWatch.h"
#include "TemporaryFolder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

using MemorySample = SoakWatch::MemorySample;
using HubArrival = SoakWatch::HubArrival;

// An hour's run: the reference is minute 10 and the judged samples start at minute 30; the allowance
// is the wider of 5 % and 20 MB.
TEST(SoakWatch, JudgesMemoryFlatAgainstTheReferenceMinute)
{
	struct Case
	{
		const char* name;
		std::vector<MemorySample> samples;
		bool flat;
	};
	// At 200 MB the 20 MB allowance is wider than 5 % (10 MB), so 219 passes and 221 fails; at
	// 1000 MB the 5 % is wider (50 MB), so the limit is 1050.
	const Case cases[] = {
		{ "steady", { { 10, 200.0 }, { 30, 205.0 }, { 60, 219.0 } }, true },
		{ "20 MB over a small process", { { 10, 200.0 }, { 45, 221.0 } }, false },
		{ "5 % of a large one", { { 10, 1000.0 }, { 45, 1049.0 } }, true },
		{ "over 5 % of a large one", { { 10, 1000.0 }, { 45, 1051.0 } }, false },
		{ "growth before the judged half counts for nothing", { { 5, 100.0 }, { 10, 200.0 }, { 29, 400.0 }, { 30, 200.0 } }, true },
		{ "a shrink is a change too", { { 10, 300.0 }, { 50, 250.0 } }, false },
		{ "no sample at the reference minute", { { 9, 200.0 }, { 40, 200.0 } }, false },
	};
	for (const Case& testCase : cases)
	{
		EXPECT_EQ(SoakWatch::JudgeMemory(testCase.samples, 60).empty(), testCase.flat) << testCase.name;
	}
	// Resident memory rises by 100 MB against an allowance of 35, the heap by 15 against 20, so
	// the verdict depends on the figure named.
	const std::vector<MemorySample> residentGrowsHeapDoesNot = { { 10, 700.0, 180.0 }, { 45, 800.0, 195.0 } };
	EXPECT_EQ(SoakWatch::JudgeMemory(residentGrowsHeapDoesNot, 60, &MemorySample::heapMegabytes), "");
	EXPECT_NE(SoakWatch::JudgeMemory(residentGrowsHeapDoesNot, 60), "");
}

TEST(SoakWatch, ComparesHubArrivalsOfTheSameProgressAndHeartsOnly)
{
	// The 305 objects pass because no earlier arrival had progress 1 with 7 hearts.
	EXPECT_EQ(SoakWatch::JudgeHubArrivals({ { 1, 0, 5, 300 }, { 5, 1, 6, 304 }, { 9, 1, 6, 304 }, { 20, 0, 5, 300 }, { 30, 1, 7, 305 } }), "");
	const std::string leak = SoakWatch::JudgeHubArrivals({ { 1, 3, 6, 300 }, { 5, 3, 6, 300 }, { 9, 3, 6, 301 } });
	EXPECT_NE(leak.find("minute 9"), std::string::npos) << leak;
}

TEST(SoakWatch, WritesEverySampleAndArrivalToItsFilesAsTheyCome)
{
	const TemporaryFolder folder;
	SoakWatch watch(folder.GetPath() / "soak");
	const std::optional<double> resident = SoakWatch::ReadResidentMegabytes();
	ASSERT_TRUE(resident.has_value());
	EXPECT_GT(*resident, 1.0);
	watch.AddMemorySample({ 1, *resident, 12.5 }, "Menu");
	watch.AddHubArrival({ 2, 1, 6, 250 });
	// Read while the watch is still alive, so rows held back until its destructor would be missed
	// here.
	std::ifstream csv(folder.GetPath() / "soak" / "soak.csv");
	std::stringstream lines;
	lines << csv.rdbuf();
	EXPECT_NE(lines.str().find("memory,1,"), std::string::npos) << lines.str();
	// A memory row leaves progress, hearts and objects blank; a hub row leaves both memory figures
	// blank.
	EXPECT_NE(lines.str().find(",12.5,,,,Menu"), std::string::npos) << lines.str();
	EXPECT_NE(lines.str().find("hub,2,,,1,6,250,Hub"), std::string::npos) << lines.str();
}
