/*
 * Takes both times from stored clock points, so the total is measured afresh from the start and
 * gathers no rounding error from summed deltas.
 */
#include "CommonUtilities/Other/Timer.h"

namespace CommonUtilities
{
	Timer::Timer()
	{
		Reset();
	}

	void Timer::Reset()
	{
		myTotalTime = 0.0;
		myDeltaTime = 0.0f;
		myStart = Clock::now();
		myPrevious = myStart;
		myCurrent = myStart;
	}

	void Timer::Update()
	{
		using Seconds = std::chrono::duration<double>;

		myPrevious = myCurrent;
		myCurrent = Clock::now();
		myTotalTime = Seconds(myCurrent - myStart).count();
		myDeltaTime = static_cast<float>(Seconds(myCurrent - myPrevious).count());
	}
}
