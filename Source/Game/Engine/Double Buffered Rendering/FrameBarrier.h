#pragma once

#include <condition_variable>
#include <cstdint>
#include <mutex>

// A reusable meeting point for a fixed number of threads. Each completed meeting advances a phase
// counter, and a waiter leaves only when the phase has moved past the one it arrived in, so a party
// that hurries on into the next meeting cannot swallow the wake-up of the one still waiting.
class FrameBarrier
{
public:
	explicit FrameBarrier(const int aPartyCount);
	FrameBarrier(const FrameBarrier&) = delete;
	FrameBarrier& operator=(const FrameBarrier&) = delete;

	// Waits for the other parties. True when the meeting completed; false when the barrier was
	// cancelled before it did.
	bool Sync();
	// Ends every wait, now and later: the parties are not going to meet again.
	void Cancel();

private:
	const int myPartyCount;
	std::mutex myMutex;
	std::condition_variable myCondition;
	int myArrived = 0;
	std::uint64_t myPhase = 0;
	bool myCancelled = false;
};
