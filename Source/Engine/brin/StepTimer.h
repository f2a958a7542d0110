#pragma once

#include <cstdint>
#include <functional>

namespace Vesk
{
	// Turns performance-counter readings into steps of 100-ns ticks, at most 0.1 s each, in
	// variable-step mode (one step per tick) or fixed-step mode (whole target steps only).
	class StepTimer
	{
	public:
		static constexpr uint64_t TicksPerSecond = 10'000'000;

		using Counter = std::function<uint64_t()>;

		// Reads the performance counter.
		StepTimer();
		// Reads aCounter, which counts aFrequency units per second.
		StepTimer(Counter aCounter, uint64_t aFrequency);

		template <typename Update>
		void Tick(const Update& anUpdate);

		void SetFixedTimeStep(bool anIsFixed) { myIsFixedTimeStep = anIsFixed; }
		void SetTargetElapsedTicks(uint64_t aTicks) { myTargetElapsedTicks = aTicks; }
		// Every tick then counts as this many ticks, however long it really took, so that a run
		// repeats exactly; 0 measures the time again.
		void SetConstantDelta(uint64_t aTicks) { myConstantDelta = aTicks; }

		uint64_t GetElapsedTicks() const { return myElapsedTicks; }
		uint64_t GetTotalTicks() const { return myTotalTicks; }
		uint32_t GetFrameCount() const { return myFrameCount; }
		uint32_t GetFramesPerSecond() const { return myFramesPerSecond; }
		double GetElapsedSeconds() const { return static_cast<double>(myElapsedTicks) / TicksPerSecond; }

	private:
		// Reads the counter and gives the ticks since the last reading, clamped to 0.1 s.
		uint64_t ReadDelta();
		void CountFrames(uint32_t aFrameCountBefore);

		Counter myCounter;
		uint64_t myQpcFrequency;
		uint64_t myQpcLastTime;
		uint64_t myQpcMaxDelta;
		uint64_t myElapsedTicks = 0;
		uint64_t myTotalTicks = 0;
		uint64_t myLeftOverTicks = 0;
		uint32_t myFrameCount = 0;
		uint32_t myFramesPerSecond = 0;
		uint32_t myFramesThisSecond = 0;
		uint64_t myQpcSecondCounter = 0;
		bool myIsFixedTimeStep = false;
		uint64_t myTargetElapsedTicks = TicksPerSecond / 60;
		uint64_t myConstantDelta = 0;
	};

	template <typename Update>
	void StepTimer::Tick(const Update& anUpdate)
	{
		uint64_t timeDelta = ReadDelta();
		if (myConstantDelta != 0)
		{
			timeDelta = myConstantDelta;
		}
		const uint32_t frameCountBefore = myFrameCount;
		if (myIsFixedTimeStep)
		{
			// Deltas within 1/4000 s of the target count as the target, so a display running at
			// the target rate does not slowly drift a step behind.
			const uint64_t difference = timeDelta > myTargetElapsedTicks ? timeDelta - myTargetElapsedTicks : myTargetElapsedTicks - timeDelta;
			if (difference < TicksPerSecond / 4000)
			{
				timeDelta = myTargetElapsedTicks;
			}
			myLeftOverTicks += timeDelta;
			while (myLeftOverTicks >= myTargetElapsedTicks)
			{
				myElapsedTicks = myTargetElapsedTicks;
				myTotalTicks += myTargetElapsedTicks;
				myLeftOverTicks -= myTargetElapsedTicks;
				++myFrameCount;
				anUpdate();
			}
		}
		else
		{
			myElapsedTicks = timeDelta;
			myTotalTicks += timeDelta;
			myLeftOverTicks = 0;
			++myFrameCount;
			anUpdate();
		}
		CountFrames(frameCountBefore);
	}
}
