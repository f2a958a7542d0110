#include <gtest/gtest.h>

#include "Engine/brin/StepTimer.h"

#include <cstdint>
#include <vector>

// A step timer over a counter that the test moves by hand.
class StepTimerTest : public testing::Test
{
protected:
	Vesk::StepTimer MakeTimer(uint64_t aFrequency)
	{
		return Vesk::StepTimer([this] { return myCounter; }, aFrequency);
	}

	// Advances the counter and ticks, recording the elapsed ticks of every step.
	void Tick(Vesk::StepTimer& aTimer, uint64_t aCounts)
	{
		myCounter += aCounts;
		aTimer.Tick([&] { mySteps.push_back(aTimer.GetElapsedTicks()); });
	}

	uint64_t myCounter = 5'000'000'000;
	std::vector<uint64_t> mySteps;
};

TEST_F(StepTimerTest, VariableStepsConvertCountsToTicksAndClampToATenthOfASecond)
{
	struct Case
	{
		uint64_t frequency;
		uint64_t counts;
		uint64_t ticks;
	};
	const Case cases[] = {
		{ 10'000'000, 10'000, 10'000 },         // 1 ms
		{ 10'000'000, 1'000'000, 1'000'000 },   // exactly the clamp
		{ 10'000'000, 50'000'000, 1'000'000 },  // five seconds: dropped beyond 0.1 s
		{ 3'000'000, 3'000, 10'000 },           // 1 ms at another frequency
		{ 3'000'000, 1, 3 },                    // integer division after the multiplication
		{ 3'000'000, 900'000, 1'000'000 },      // clamped to frequency / 10 counts
		{ 10'000'000, 0, 0 },
	};
	for (const Case& testCase : cases)
	{
		mySteps.clear();
		Vesk::StepTimer timer = MakeTimer(testCase.frequency);
		Tick(timer, testCase.counts);
		ASSERT_EQ(mySteps.size(), 1u) << testCase.frequency << " " << testCase.counts;
		EXPECT_EQ(mySteps[0], testCase.ticks) << testCase.frequency << " " << testCase.counts;
		EXPECT_EQ(timer.GetTotalTicks(), testCase.ticks);
		EXPECT_EQ(timer.GetFrameCount(), 1u);
	}
}

TEST_F(StepTimerTest, TotalTicksSumTheClampedSteps)
{
	Vesk::StepTimer timer = MakeTimer(10'000'000);
	Tick(timer, 10'000);
	Tick(timer, 30'000'000);
	Tick(timer, 166'666);
	EXPECT_EQ(timer.GetTotalTicks(), 10'000u + 1'000'000u + 166'666u);
	EXPECT_EQ(timer.GetFrameCount(), 3u);
	EXPECT_DOUBLE_EQ(timer.GetElapsedSeconds(), 0.0166666);
}

TEST_F(StepTimerTest, FixedStepsRunOnlyWholeTargetsAndSnapNearbyDeltas)
{
	Vesk::StepTimer timer = MakeTimer(10'000'000);
	timer.SetFixedTimeStep(true);

	Tick(timer, 100'000); // below the target: no step yet
	EXPECT_TRUE(mySteps.empty());
	Tick(timer, 100'000); // 200,000 left over: one step, 33,334 remain
	EXPECT_EQ(mySteps, std::vector<uint64_t>{ 166'666 });

	mySteps.clear();
	Tick(timer, 166'666 + 2'000); // within 1/4000 s of the target: counts as the target
	EXPECT_EQ(mySteps, std::vector<uint64_t>{ 166'666 });

	mySteps.clear();
	Tick(timer, 1'000'000); // the clamp allows six whole steps with what was left over
	EXPECT_EQ(mySteps.size(), 6u);
	EXPECT_EQ(timer.GetTotalTicks(), 8u * 166'666u);
}

// A repeatable run: every tick is one step of the set length, however long it took; 0 measures again.
TEST_F(StepTimerTest, AConstantDeltaStandsForWhateverTimePassed)
{
	Vesk::StepTimer timer = MakeTimer(10'000'000);
	timer.SetConstantDelta(200'000);
	for (const uint64_t counts : { 0ull, 1ull, 50'000'000ull, 166'666ull })
	{
		Tick(timer, counts);
	}
	EXPECT_EQ(mySteps, (std::vector<uint64_t>{ 200'000, 200'000, 200'000, 200'000 }));
	EXPECT_EQ(timer.GetTotalTicks(), 800'000u);

	timer.SetConstantDelta(0);
	Tick(timer, 10'000);
	EXPECT_EQ(mySteps.back(), 10'000u);
}

TEST_F(StepTimerTest, FramesPerSecondCountsTicksWithStepsInTheLastFullSecond)
{
	Vesk::StepTimer timer = MakeTimer(10'000'000);
	for (int frame = 0; frame < 9; ++frame)
	{
		Tick(timer, 1'000'000);
	}
	EXPECT_EQ(timer.GetFramesPerSecond(), 0u);
	Tick(timer, 1'500'000); // the second counter takes the unclamped delta
	EXPECT_EQ(timer.GetFramesPerSecond(), 10u);
	Tick(timer, 1'000'000);
	EXPECT_EQ(timer.GetFramesPerSecond(), 10u);
}

TEST(StepTimerCounterTest, TheDefaultTimerReadsTheTenMegahertzCounter)
{
	Vesk::StepTimer timer;
	int steps = 0;
	timer.Tick([&] { ++steps; });
	EXPECT_EQ(steps, 1);
	EXPECT_LE(timer.GetElapsedTicks(), 1'000'000u);
}
