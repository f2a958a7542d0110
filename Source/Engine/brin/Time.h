#pragma once

#include <atomic>
#include <cstdint>
#include <string>
#include <unordered_map>

namespace Vesk
{
	// The game clock: the step's delta, scaled by one global and any number of named time scales,
	// and the same delta unscaled. The engine owns the one clock and advances it every logic step.
	class Time
	{
	public:
		Time();
		~Time();
		Time(const Time&) = delete;
		Time& operator=(const Time&) = delete;

		static float GetDeltaTime();
		static float GetUnscaledDeltaTime();
		// The engine's total time: every unscaled step delta, before the maximum delta; 0 without an engine.
		static float GetTotalTime();
		static const uint32_t& GetFrameCount();

		// Take effect at the next Update.
		static void SetGlobalTimeScale(const float& aScale);
		static void SetMaxDeltaTime(const float& aMaxDelta);

		// Keeps the value of a name that is already present.
		static void AddTimeScale(const std::string& aName, float aScale);
		static void SetTimeScale(const std::string& aName, float aScale);
		static void RemoveTimeScale(const std::string& aName);
		static void ClearTimeScales();

		// Called by the engine once per logic step with the step's delta.
		static void Update(float aStepDelta);

	private:
		static Time& GetInstance();
		static void Recompute();

		static Time* ourInstance;
		static std::atomic<float> ourUnscaledDelta;
		static std::atomic<float> ourScaledDelta;
		static float ourGlobalTimeScale;
		static float ourMaxDelta;
		static uint32_t ourFrameCount;

		std::unordered_map<std::string, float> myTimeScales;
	};
}
