/*
 * Drives the hand-off with a small loop in place of the game and checks what the route saw, how it
 * ended and on which thread its task ran. The routes capture the hand-off by reference before it
 * is fully built, which works because they first run at the first meeting, inside Run.
 */
#include "FrameHandOff.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <thread>
#include <vector>

namespace
{
	// A game loop in miniature: each meeting advances the frame, then hands off.
	struct Meetings
	{
		void Run(FrameHandOff& aHandOff, const int& aCount)
		{
			for (int meeting = 0; meeting < aCount && !aHandOff.HasRouteEnded(); ++meeting)
			{
				++frame;
				aHandOff.AtBarrier();
			}
			aHandOff.End();
		}

		int frame = 0;
	};
}

TEST(FrameHandOff, TheRouteRunsOnlyBetweenMeetingsAndSeesEveryFrameOnce)
{
	Meetings meetings;
	std::vector<int> seen;
	FrameHandOff handOff([&] {
		for (int step = 0; step < 5; ++step)
		{
			seen.push_back(meetings.frame);
			handOff.NextFrame();
		}
	});
	// The fifth NextFrame returns at the sixth meeting, where the route ends, so the loop stops
	// far short of 100.
	meetings.Run(handOff, 100);
	EXPECT_EQ(seen, (std::vector<int>{ 1, 2, 3, 4, 5 }));
	EXPECT_TRUE(handOff.HasRouteEnded());
	EXPECT_EQ(handOff.GetFailure(), nullptr);
}

TEST(FrameHandOff, ARouteStillWaitingWhenTheGameEndsGetsGameEnded)
{
	Meetings meetings;
	bool stoppedByTheEnd = false;
	FrameHandOff handOff([&] {
		try
		{
			for (;;)
			{
				handOff.NextFrame();
			}
		}
		catch (const GameEnded&)
		{
			stoppedByTheEnd = true;
		}
	});
	// The third NextFrame is still waiting when the meetings run out, so End makes that call
	// throw.
	meetings.Run(handOff, 3);
	EXPECT_TRUE(stoppedByTheEnd);
	EXPECT_TRUE(handOff.HasRouteEnded());
}

TEST(FrameHandOff, KeepsWhatTheRouteThrewAndEndsItsTurns)
{
	Meetings meetings;
	FrameHandOff handOff([&] {
		handOff.NextFrame();
		throw std::runtime_error("lost");
	});
	meetings.Run(handOff, 10);
	// Meeting 1 runs up to NextFrame and meeting 2 throws.
	EXPECT_EQ(meetings.frame, 2) << "no meeting waits for a route that has ended";
	ASSERT_NE(handOff.GetFailure(), nullptr);
	EXPECT_THROW(std::rethrow_exception(handOff.GetFailure()), std::runtime_error);
}

TEST(FrameHandOff, RunsATaskOnTheMainThreadWithinTheSameMeeting)
{
	Meetings meetings;
	const std::thread::id main = std::this_thread::get_id();
	std::thread::id taskThread;
	int taskFrame = 0;
	int frameAfter = 0;
	FrameHandOff handOff([&] {
		handOff.RunOnMainThread([&] {
			taskThread = std::this_thread::get_id();
			taskFrame = meetings.frame;
		});
		frameAfter = meetings.frame;
	});
	meetings.Run(handOff, 10);
	EXPECT_EQ(taskThread, main);
	EXPECT_EQ(taskFrame, 1);
	// Still 1, because the route resumes after the task without another meeting.
	EXPECT_EQ(frameAfter, 1);
}
