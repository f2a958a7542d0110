/*
 * Holds scaled time at 0 through one named time scale, which Freeze sets and Update removes when
 * the countdown ends.
 */
#include "Game/Game/Components/Level Flow/FrameFreeze.h"

#include "Engine/brin/Time.h"
#include "Platform/System/Assert.h"

namespace
{
	const char* const FreezeScale = "Frame Freeze";
}

FrameFreeze* FrameFreeze::ourInstance = nullptr;

FrameFreeze::FrameFreeze()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

FrameFreeze::~FrameFreeze()
{
	ourInstance = nullptr;
}

void FrameFreeze::Freeze(const float& aSeconds)
{
	CU_ASSERT(ourInstance != nullptr);
	ourInstance->myFreezeTime = aSeconds;
	Vesk::Time::SetTimeScale(FreezeScale, 0.0f);
}

void FrameFreeze::Update()
{
	if (myFreezeTime <= 0.0f)
	{
		return;
	}
	// Unscaled time, because the scaled delta is 0 during the freeze and the countdown would never
	// finish.
	myFreezeTime -= Vesk::Time::GetUnscaledDeltaTime();
	if (myFreezeTime <= 0.0f)
	{
		myFreezeTime = 0.0f;
		Vesk::Time::RemoveTimeScale(FreezeScale);
	}
}
