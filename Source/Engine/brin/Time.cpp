/*
 * Holds the current step's delta, raw and scaled, in static atomics that the getters read without
 * needing the instance. Update stores the capped raw delta and Recompute derives the scaled one
 * from it; a change to the named scales recomputes at once. Those changes and Update need a live
 * Time object, since the named scales are stored in it.
 */
#include "Engine/brin/Time.h"

#include "Engine/brin/Engine.h"
#include "Platform/System/Assert.h"

#include <algorithm>
#include <limits>

namespace Vesk
{
	Time* Time::ourInstance = nullptr;
	std::atomic<float> Time::ourUnscaledDelta = 0.0f;
	std::atomic<float> Time::ourScaledDelta = 0.0f;
	float Time::ourGlobalTimeScale = 1.0f;
	float Time::ourMaxDelta = std::numeric_limits<float>::max();
	uint32_t Time::ourFrameCount = 0;

	Time::Time()
		: myTimeScales(8)
	{
		myTimeScales.max_load_factor(1.0f);
		CU_ASSERT(ourInstance == nullptr);
		ourInstance = this;
		ourGlobalTimeScale = 1.0f;
		ourFrameCount = 0;
		ourMaxDelta = std::numeric_limits<float>::max();
	}

	Time::~Time()
	{
		ourInstance = nullptr;
	}

	float Time::GetDeltaTime()
	{
		return ourScaledDelta.load();
	}

	float Time::GetUnscaledDeltaTime()
	{
		return ourUnscaledDelta.load();
	}

	float Time::GetTotalTime()
	{
		const Engine* engine = Engine::GetInstance();
		return engine != nullptr ? engine->GetTotalTime() : 0.0f;
	}

	// The reference is to the live counter, so a kept one shows later frames too.
	const uint32_t& Time::GetFrameCount()
	{
		return ourFrameCount;
	}

	void Time::SetGlobalTimeScale(const float& aScale)
	{
		ourGlobalTimeScale = aScale;
	}

	void Time::SetMaxDeltaTime(const float& aMaxDelta)
	{
		ourMaxDelta = aMaxDelta;
	}

	void Time::AddTimeScale(const std::string& aName, float aScale)
	{
		GetInstance().myTimeScales.try_emplace(aName, aScale);
		Recompute();
	}

	void Time::SetTimeScale(const std::string& aName, float aScale)
	{
		GetInstance().myTimeScales.insert_or_assign(aName, aScale);
		Recompute();
	}

	void Time::RemoveTimeScale(const std::string& aName)
	{
		GetInstance().myTimeScales.erase(aName);
		Recompute();
	}

	void Time::ClearTimeScales()
	{
		GetInstance().myTimeScales.clear();
		Recompute();
	}

	void Time::Update(float aStepDelta)
	{
		++ourFrameCount;
		ourUnscaledDelta.store(std::min(ourMaxDelta, aStepDelta));
		Recompute();
	}

	Time& Time::GetInstance()
	{
		CU_ASSERT(ourInstance != nullptr);
		return *ourInstance;
	}

	// A raw delta of 0.02 with a global scale of 0.5 and named scales of 2 and 0.25 gives 0.005;
	// without named scales only the global one applies.
	void Time::Recompute()
	{
		float scaled = ourUnscaledDelta.load() * ourGlobalTimeScale;
		for (const auto& [name, scale] : GetInstance().myTimeScales)
		{
			scaled *= scale;
		}
		// Stored once the product is complete, so another thread reading the delta sees no partly
		// scaled value.
		ourScaledDelta.store(scaled);
	}
}
