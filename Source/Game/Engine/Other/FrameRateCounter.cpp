/*
 * Averages the reciprocals of frame times over a short window, then truncates the mean to a whole
 * number and starts afresh.
 */
#include "Game/Engine/Other/FrameRateCounter.h"

namespace
{
	constexpr float ourWindowSeconds = 0.15f;
	constexpr float ourFallbackDelta = 1.0f / 60.0f;
}

void FrameRateCounter::AddFrame(float aDeltaSeconds)
{
	const float delta = aDeltaSeconds == 0.0f ? ourFallbackDelta : aDeltaSeconds;
	// Negative deltas are skipped, so the window never shrinks.
	if (delta > 0.0f)
	{
		mySeconds += delta;
		myReciprocals += 1.0f / delta;
		++mySampleCount;
	}
	if (mySeconds > ourWindowSeconds)
	{
		myFrameRate = static_cast<int>(myReciprocals / static_cast<float>(mySampleCount));
		mySeconds = 0.0f;
		myReciprocals = 0.0f;
		mySampleCount = 0;
	}
}
