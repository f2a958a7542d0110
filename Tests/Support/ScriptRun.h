#pragma once

#include "FrameStep.h"
#include "GameRun.h"
#include "TourRun.h"

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>

// Where a scripted run plays and how long it may: its seed makes it repeat exactly, and its step
// makes every meeting the same game time, the one a tour counts in.
struct ScriptRunSettings
{
	std::filesystem::path dataFolder;
	std::uint32_t seed = 0;
	// The window closes when this frame is about to be presented, done or not; never, for 0.
	int frameLimit = 0;
	std::chrono::seconds timeLimit = std::chrono::seconds(60);
	float step = ourFrameStep;
};

// The frames a run goes on for once its script is done, for what the script did last to be drawn
// and presented.
inline constexpr int ourFramesAfterTheScript = 3;

// Runs the whole program with a test's own script taken at every barrier meeting, and closes the
// window a few frames after the script tells that it is done. The script keeps being taken in
// those frames, so one that should stand still when done says so itself.
inline GameRunResult RunScript(const ScriptRunSettings& someSettings, const std::function<void()>& aScript,
	const std::function<bool()>& anIsDone)
{
	GameMainHooks hooks = SeededHooks(someSettings.seed);
	hooks.fixedStep = someSettings.step;
	hooks.atBarrier = aScript;
	int framesAfterDone = 0;
	hooks.beforePresent = [&anIsDone, &framesAfterDone] {
		if (anIsDone() && ++framesAfterDone == ourFramesAfterTheScript)
		{
			CloseTheWindow();
		}
	};
	return RunGame(someSettings.dataFolder, hooks, someSettings.frameLimit, someSettings.timeLimit);
}
