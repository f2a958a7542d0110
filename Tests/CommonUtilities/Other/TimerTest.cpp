/*
 * Checks a timer that measures only when Update is called: the delta covers the time since the
 * previous update or reset, and the total runs from the start or the last reset. Real sleeps
 * separate the long intervals from the short ones, so the tests compare against the pause length
 * and not against exact times.
 */
#include <gtest/gtest.h>

#include "CommonUtilities/Other/Timer.h"

#include <chrono>
#include <thread>

using CommonUtilities::Timer;

namespace
{
	// Long enough that scheduling hiccups between back-to-back updates stay well below it.
	constexpr float PAUSE_SECONDS = 0.1f;

	void Pause()
	{
		std::this_thread::sleep_for(std::chrono::duration<float>(PAUSE_SECONDS));
	}
}

TEST(Timer, StartsAtZero)
{
	const Timer timer;
	EXPECT_EQ(timer.GetDeltaTime(), 0.0f);
	EXPECT_EQ(timer.GetTotalTime(), 0.0);
}

TEST(Timer, DeltaIsTheTimeBetweenTheLastTwoUpdates)
{
	Timer timer;
	timer.Update();
	timer.Update();
	EXPECT_GT(timer.GetDeltaTime(), 0.0f);
	EXPECT_LT(timer.GetDeltaTime(), PAUSE_SECONDS);

	Pause();
	timer.Update();
	const double totalAfterPause = timer.GetTotalTime();
	EXPECT_GE(timer.GetDeltaTime(), PAUSE_SECONDS);
	EXPECT_GE(totalAfterPause, PAUSE_SECONDS);

	// With no pause before this update the delta drops back to a small gap, while the total keeps
	// the pause in it.
	timer.Update();
	EXPECT_LT(timer.GetDeltaTime(), PAUSE_SECONDS);
	EXPECT_GT(timer.GetTotalTime(), totalAfterPause) << "the total runs on from the start";
}

TEST(Timer, ResetRestartsTheTotal)
{
	Timer timer;
	Pause();
	timer.Update();
	// Without time on the total first, the zero after Reset would prove nothing.
	ASSERT_GE(timer.GetTotalTime(), PAUSE_SECONDS);

	timer.Reset();
	EXPECT_EQ(timer.GetTotalTime(), 0.0);
	EXPECT_EQ(timer.GetDeltaTime(), 0.0f);
	timer.Update();
	EXPECT_LT(timer.GetTotalTime(), PAUSE_SECONDS);
	EXPECT_LT(timer.GetDeltaTime(), PAUSE_SECONDS) << "the delta restarts from the reset too";
}
