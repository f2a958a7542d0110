/*
 * Turns performance-counter readings into clamped 100-ns ticks and keeps the frames-per-second
 * figure. Tick calls ReadDelta first, which also feeds the one-second counter, and CountFrames
 * last, which reads that counter.
 */
#include "Engine/brin/StepTimer.h"

#include "Platform/System/PerformanceCounter.h"

#include <algorithm>

namespace Vesk
{
	namespace
	{
		uint64_t ReadPerformanceCounter()
		{
			LARGE_INTEGER count{};
			QueryPerformanceCounter(&count);
			return static_cast<uint64_t>(count.QuadPart);
		}

		uint64_t ReadPerformanceFrequency()
		{
			LARGE_INTEGER frequency{};
			QueryPerformanceFrequency(&frequency);
			return static_cast<uint64_t>(frequency.QuadPart);
		}
	}

	StepTimer::StepTimer()
		: StepTimer(ReadPerformanceCounter, ReadPerformanceFrequency())
	{
	}

	StepTimer::StepTimer(Counter aCounter, uint64_t aFrequency)
		: myCounter(std::move(aCounter))
		, myQpcFrequency(aFrequency)
		, myQpcLastTime(myCounter())
		, myQpcMaxDelta(aFrequency / 10)
	{
	}

	uint64_t StepTimer::ReadDelta()
	{
		const uint64_t now = myCounter();
		const uint64_t qpcDelta = now - myQpcLastTime;
		myQpcLastTime = now;
		myQpcSecondCounter += qpcDelta;
		// Clamping first bounds the product: at 10,000,000 units per second, a 3 s stall gives
		// 1,000,000 ticks, which is 0.1 s.
		return std::min(qpcDelta, myQpcMaxDelta) * TicksPerSecond / myQpcFrequency;
	}

	void StepTimer::CountFrames(uint32_t aFrameCountBefore)
	{
		// Several fixed steps in one tick count as one frame, and a tick without a step counts as
		// none.
		if (myFrameCount != aFrameCountBefore)
		{
			++myFramesThisSecond;
		}
		if (myQpcSecondCounter >= myQpcFrequency)
		{
			myFramesPerSecond = myFramesThisSecond;
			myFramesThisSecond = 0;
			myQpcSecondCounter %= myQpcFrequency;
		}
	}
}
