/*
 * Holds each thread that calls Sync until the last party arrives or Cancel ends the wait.
 */
#include "Game/Engine/Double Buffered Rendering/FrameBarrier.h"

#include "Platform/System/Assert.h"

FrameBarrier::FrameBarrier(const int aPartyCount) : myPartyCount(aPartyCount)
{
	CU_ASSERT(aPartyCount > 0 && "A barrier needs at least one party");
}

bool FrameBarrier::Sync()
{
	std::unique_lock lock(myMutex);
	if (myCancelled)
	{
		return false;
	}
	if (++myArrived == myPartyCount)
	{
		myArrived = 0;
		++myPhase;
		myCondition.notify_all();
		return true;
	}
	const std::uint64_t phase = myPhase;
	myCondition.wait(lock, [this, phase] { return myPhase != phase || myCancelled; });
	// A meeting that completed before the cancel still counts as met, even if this thread wakes
	// after both.
	return myPhase != phase;
}

void FrameBarrier::Cancel()
{
	{
		std::lock_guard lock(myMutex);
		myCancelled = true;
	}
	myCondition.notify_all();
}
