#include <gtest/gtest.h>

#include "Game/Engine/Double Buffered Rendering/FrameBarrier.h"
#include "RandomPause.h"
#include "Watchdog.h"

#include <atomic>
#include <thread>
#include <vector>

using namespace std::chrono_literals;

// Before meeting k each party records k; after it, every other party must have recorded k and
// may already have gone on to k + 1, never further. A barrier that counts arrivals without telling
// meetings apart loses a wake-up when one party hurries into the next meeting: then the watchdog ends it.
TEST(FrameBarrier, EveryMeetingHoldsEachPartyUntilAllHaveArrivedThroughThousandsOfRandomlyPacedMeetings)
{
	constexpr int Meetings = 5000;
	for (const int parties : { 2, 3 })
	{
		Watchdog watchdog("the barrier's meetings", 60s);
		FrameBarrier barrier(parties);
		std::vector<std::atomic<int>> arrived(static_cast<std::size_t>(parties));
		std::atomic<int> outOfStep = 0;
		std::atomic<int> failedMeetings = 0;

		std::vector<std::thread> threads;
		for (int party = 0; party < parties; ++party)
		{
			threads.emplace_back([&, party] {
				RandomPause pause(static_cast<std::uint32_t>(party + 1));
				for (int meeting = 1; meeting <= Meetings; ++meeting)
				{
					pause();
					arrived[static_cast<std::size_t>(party)] = meeting;
					if (!barrier.Sync())
					{
						++failedMeetings;
					}
					for (int other = 0; other < parties; ++other)
					{
						const int seen = arrived[static_cast<std::size_t>(other)];
						if (seen < meeting || seen > meeting + 1)
						{
							++outOfStep;
						}
					}
				}
			});
		}
		for (std::thread& thread : threads)
		{
			thread.join();
		}
		EXPECT_EQ(failedMeetings, 0) << parties << " parties";
		EXPECT_EQ(outOfStep, 0) << parties << " parties";
	}
}

TEST(FrameBarrier, CancelReleasesTheWaitingPartyAndEveryLaterMeeting)
{
	Watchdog watchdog("a cancelled meeting", 30s);
	FrameBarrier barrier(2);
	std::atomic<bool> met = true;
	std::thread waiter([&] { met = barrier.Sync(); });
	barrier.Cancel();
	waiter.join();
	EXPECT_FALSE(met);
	EXPECT_FALSE(barrier.Sync());
	EXPECT_FALSE(barrier.Sync());
}

// The party that completes a meeting may cancel the barrier at once (a quit after the frame's last
// meeting); the other party, still waking up, must see its meeting as complete all the same.
TEST(FrameBarrier, AMeetingCompletedBeforeTheCancelStillCounts)
{
	Watchdog watchdog("meetings followed by a cancel", 60s);
	for (int round = 0; round < 500; ++round)
	{
		FrameBarrier barrier(2);
		std::atomic<bool> otherMet = false;
		std::thread other([&] { otherMet = barrier.Sync(); });
		const bool met = barrier.Sync();
		barrier.Cancel();
		other.join();
		ASSERT_TRUE(met) << "round " << round;
		ASSERT_TRUE(otherMet) << "round " << round;
	}
}
