#pragma once

#include "Game/Engine/GO System/Component.h"

// The short stop of the game clock on a heavy hit: while a freeze runs, the time scale "Frame Freeze"
// holds scaled time at 0; it is lifted once the freeze's real seconds have passed.
class FrameFreeze final : public Component
{
public:
	FrameFreeze();
	~FrameFreeze() override;
	FrameFreeze(const FrameFreeze&) = delete;
	FrameFreeze& operator=(const FrameFreeze&) = delete;

	// Stops scaled time for the given real seconds, replacing a freeze that is running.
	static void Freeze(const float& aSeconds);

	void Update() override;

private:
	static FrameFreeze* ourInstance;

	float myFreezeTime = 0.0f;
};
