/*
 * Checks the figures behind the overlay's CPU and frame rate lines, including what they give
 * before enough has been measured.
 */
#include "Game/Engine/Other/CpuUsage.h"
#include "Game/Engine/Other/FrameRateCounter.h"

#include <gtest/gtest.h>

TEST(CpuUsage, IsTheProcessShareOfSystemTimeAndMinusOneWithoutSystemTime)
{
	struct Case
	{
		uint64_t process;
		uint64_t system;
		float share;
	};
	// 100 of 400 gives 25 percent. A system time of 0 gives -1 instead of a division, whatever the
	// process time is.
	const Case cases[] = { { 0, 0, -1.0f }, { 5, 0, -1.0f }, { 0, 400, 0.0f }, { 100, 400, 25.0f }, { 400, 400, 100.0f } };
	for (const Case& testCase : cases)
	{
		EXPECT_FLOAT_EQ(CpuUsage::GetShare(testCase.process, testCase.system), testCase.share)
			<< testCase.process << " of " << testCase.system;
	}
}

TEST(CpuUsage, TheFirstReadingOnlyTakesTheBaseline)
{
	CpuUsage usage;
	EXPECT_EQ(usage.Measure(), -1.0f);
	const float later = usage.Measure();
	// Two readings in quick succession may see no system time pass, so -1 is also accepted.
	EXPECT_TRUE(later == -1.0f || (later >= 0.0f && later <= 100.0f)) << later;
}

TEST(FrameRateCounter, ShowsTheMeanRateOnceMoreThanAWindowOfFramesGathered)
{
	FrameRateCounter counter;
	for (int frame = 0; frame < 15; ++frame)
	{
		counter.AddFrame(0.01f);
		EXPECT_EQ(counter.GetFrameRate(), 0) << "frame " << frame;
	}
	counter.AddFrame(0.01f);
	EXPECT_EQ(counter.GetFrameRate(), 100) << "16 frames of 10 ms pass 0.15 s";

	FrameRateCounter unknownDelta;
	// Ten frames of a 60th make about 0.167 s, enough to pass the 0.15 s window.
	for (int frame = 0; frame < 10; ++frame)
	{
		unknownDelta.AddFrame(0.0f);
	}
	EXPECT_NEAR(unknownDelta.GetFrameRate(), 60, 1) << "a zero delta counts as a 60th of a second";
}
