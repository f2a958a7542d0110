/*
 * Checks the game clock, whose static functions work on the single Time object that exists. Update
 * clamps the step to the maximum and then multiplies it by the global scale and every named scale.
 * Changing a named scale recomputes the scaled delta at once, while the global scale and the
 * maximum wait for a later step. The fixture supplies the clock, and the last test does without it
 * on purpose.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "Engine/brin/Time.h"

#include <limits>
#include <string>
#include <utility>
#include <vector>

// Each test has the one clock of its own; no engine exists.
class TimeTest : public testing::Test
{
protected:
	Vesk::Time myClock;
};

TEST_F(TimeTest, ScaledDeltaIsTheProductOfEveryScale)
{
	struct Case
	{
		float step;
		float global;
		std::vector<std::pair<std::string, float>> named;
		float scaled;
	};
	const Case cases[] = {
		{ 0.016f, 1.0f, {}, 0.016f },
		{ 0.016f, 1.0f, { { "pause", 0.0f } }, 0.0f },
		{ 0.02f, 0.5f, {}, 0.01f },
		{ 0.02f, 0.5f, { { "slow", 0.5f }, { "hitstop", 0.1f } }, 0.0005f },
		{ 0.02f, 1.0f, { { "rewind", -1.0f } }, -0.02f },
	};
	for (const Case& testCase : cases)
	{
		// Named scales outlast an Update, so those of the previous row would otherwise be
		// multiplied in as well.
		Vesk::Time::ClearTimeScales();
		Vesk::Time::SetGlobalTimeScale(testCase.global);
		for (const auto& [name, scale] : testCase.named)
		{
			Vesk::Time::SetTimeScale(name, scale);
		}
		Vesk::Time::Update(testCase.step);
		// All scales multiply: 0.02 * 0.5 * 0.5 * 0.1 = 0.0005. Zero stops time and a negative
		// scale runs it backwards.
		EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), testCase.scaled) << testCase.global;
		EXPECT_FLOAT_EQ(Vesk::Time::GetUnscaledDeltaTime(), testCase.step);
	}
}

TEST_F(TimeTest, MaximumDeltaClampsBothDeltas)
{
	struct Case
	{
		float maximum;
		float step;
		float unscaled;
	};
	const Case cases[] = {
		{ std::numeric_limits<float>::max(), 0.1f, 0.1f },
		{ 0.05f, 0.1f, 0.05f },
		{ 0.05f, 0.05f, 0.05f },
		{ 1.0f / 30.0f, 0.1f, 1.0f / 30.0f },
		{ 0.05f, 0.01f, 0.01f },
	};
	// With a scale of 2 the order shows: the step is clamped first and doubled afterwards, so a
	// maximum of 0.05 can still give a scaled delta of 0.1.
	Vesk::Time::SetGlobalTimeScale(2.0f);
	for (const Case& testCase : cases)
	{
		Vesk::Time::SetMaxDeltaTime(testCase.maximum);
		Vesk::Time::Update(testCase.step);
		EXPECT_FLOAT_EQ(Vesk::Time::GetUnscaledDeltaTime(), testCase.unscaled);
		EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), testCase.unscaled * 2.0f);
	}
}

TEST_F(TimeTest, GlobalScaleWaitsForTheNextUpdateUnlessANamedScaleChanges)
{
	Vesk::Time::Update(0.02f);
	Vesk::Time::SetGlobalTimeScale(0.5f);
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.02f);

	Vesk::Time::RemoveTimeScale("absent"); // recomputes, with the new global scale
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.01f);
	Vesk::Time::SetMaxDeltaTime(0.001f);
	// The new maximum does not touch the current delta; the next update gives 0.001 * 0.5 =
	// 0.0005.
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.01f);
	Vesk::Time::Update(0.02f);
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.0005f);
}

TEST_F(TimeTest, AddKeepsAnExistingScaleWhileSetReplacesIt)
{
	Vesk::Time::Update(0.1f);
	Vesk::Time::AddTimeScale("slow", 0.5f);
	// The name is already there, so this call changes nothing and the delta stays at 0.1 * 0.5 =
	// 0.05.
	Vesk::Time::AddTimeScale("slow", 0.25f);
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.05f);
	Vesk::Time::SetTimeScale("slow", 0.25f);
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.025f);
	Vesk::Time::RemoveTimeScale("slow");
	EXPECT_FLOAT_EQ(Vesk::Time::GetDeltaTime(), 0.1f);
}

TEST_F(TimeTest, FrameCountAndTotalTimeWithoutAnEngine)
{
	EXPECT_EQ(Vesk::Time::GetFrameCount(), 0u);
	Vesk::Time::Update(0.1f);
	Vesk::Time::Update(0.1f);
	EXPECT_EQ(Vesk::Time::GetFrameCount(), 2u);
	// Updates raise the frame count but not the total, which stays 0 without an engine.
	EXPECT_EQ(Vesk::Time::GetTotalTime(), 0.0f);
}

TEST_F(TimeTest, ASecondClockIsRefused)
{
	// The fixture's clock is already the instance, so constructing another one has to hit the
	// assertion.
	EXPECT_ASSERTION(Vesk::Time another, "ourInstance == nullptr");
}

// A plain TEST without the fixture, so that no clock exists when the scale is set.
TEST(TimeWithoutClockTest, NamedScalesNeedTheClock)
{
	EXPECT_ASSERTION(Vesk::Time::SetTimeScale("pause", 0.0f), "ourInstance != nullptr");
}
