#pragma once

#include <chrono>

namespace CommonUtilities
{
	// A stopwatch over the steady clock: Update advances it, Reset restarts it.
	class Timer
	{
	public:
		Timer();

		void Reset();
		void Update();

		// Seconds between the last two updates.
		const float& GetDeltaTime() const { return myDeltaTime; }
		// Seconds from the start or the last reset to the last update.
		const double& GetTotalTime() const { return myTotalTime; }

	private:
		using Clock = std::chrono::steady_clock;

		double myTotalTime = 0.0;
		float myDeltaTime = 0.0f;
		Clock::time_point myStart;
		Clock::time_point myPrevious;
		Clock::time_point myCurrent;
	};
}
