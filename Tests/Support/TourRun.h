#pragma once

#include "FrameStep.h"
#include "GameRun.h"
#include "Tour.h"

#include <chrono>
#include <filesystem>
#include <functional>

// Runs the whole program in a data folder with the tour taken at the barrier's meetings, after the
// hooks' own work there, and closes the window once every step is done; a tour that waits for the
// game to end is left to end it. Read the tour's IsFinished after the run.
inline GameRunResult RunTour(Tour& aTour, const std::filesystem::path& aDataFolder, const std::chrono::seconds& aTimeLimit,
	GameMainHooks someHooks = {}, const Vesk::PixelSize& aWindowSize = ourGameRunWindowSize)
{
	if (someHooks.fixedStep == 0.0f)
	{
		someHooks.fixedStep = ourFrameStep;
	}
	const std::function<void()> atBarrier = someHooks.atBarrier;
	someHooks.atBarrier = [&aTour, atBarrier] {
		if (atBarrier)
		{
			atBarrier();
		}
		if (!aTour.AtBarrier() && aTour.IsFinished())
		{
			CloseTheWindow();
		}
	};
	return RunGame(aDataFolder, someHooks, 0, aTimeLimit, aWindowSize);
}
