#pragma once

#include "CursorShown.h"
#include "Engine/brin/Engine.h"
#include "Game/GameMain.h"
#include "Platform/Window/SdlWindow.h"
#include "ScopedWorkingDirectory.h"
#include "Watchdog.h"
#include "WindowEvents.h"

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <cstdint>
#include <filesystem>
#include <sstream>
#include <string>

struct GameRunResult
{
	int exitCode = -1;
	int presentedFrames = 0;
	std::string errors; // what the run wrote to the error stream
};

// Hooks that only seed the run's random numbers, for a run that should repeat exactly.
inline GameMainHooks SeededHooks(const std::uint32_t& aSeed)
{
	GameMainHooks hooks;
	hooks.randomSeed = aSeed;
	return hooks;
}

// The client size of a run that asks for no other.
inline constexpr Vesk::PixelSize ourGameRunWindowSize = { 640, 360 };

// Runs the whole program in a data folder, in a window of the given client size, closing it when the
// given frame is about to be presented (never, for 0). A run still going at the time limit fails
// the test and has its window closed; one that does not end even then ends the test process.
inline GameRunResult RunGame(const std::filesystem::path& aDataFolder, GameMainHooks someHooks, int aCloseAtFrame,
	std::chrono::seconds aTimeLimit = std::chrono::seconds(60), Vesk::PixelSize aWindowSize = ourGameRunWindowSize)
{
	ResetCursorDisplayCount();
	std::atomic<bool> outlived = false;
	// The window is closed from the render loop: SDL's queue is the main thread's.
	const Watchdog timeLimit(aTimeLimit, [&outlived] { outlived = true; });
	const Watchdog deadlock("the game", aTimeLimit + std::chrono::seconds(30));
	ScopedWorkingDirectory dataFolder(aDataFolder);
	GameRunResult result;
	const std::function<void(Vesk::EngineCreateParameters&)> adjustStartParameters = someHooks.adjustStartParameters;
	someHooks.adjustStartParameters = [&](Vesk::EngineCreateParameters& someParameters) {
		someParameters.windowStyle = 0;
		someParameters.windowSize = aWindowSize;
		someParameters.renderSize = aWindowSize;
		if (adjustStartParameters)
		{
			adjustStartParameters(someParameters);
		}
	};
	const std::function<void()> beforePresent = someHooks.beforePresent;
	someHooks.beforePresent = [&] {
		if (beforePresent)
		{
			beforePresent();
		}
		if (++result.presentedFrames == aCloseAtFrame || outlived)
		{
			CloseTheWindow();
		}
	};
	testing::internal::CaptureStderr();
	result.exitCode = GameMain(someHooks);
	result.errors = testing::internal::GetCapturedStderr();
	if (outlived)
	{
		ADD_FAILURE() << "The game outlived its time limit of " << aTimeLimit.count() << " s and was closed after "
					  << result.presentedFrames << " frames.";
	}
	return result;
}

// What a run wrote to the error stream beyond the notes every run on the offscreen platform writes:
// the graphics debug layer it lacks and the cursors it cannot show.
inline std::string UnexpectedErrors(const GameRunResult& aRun)
{
	std::istringstream stream(aRun.errors);
	std::string unexpected;
	for (std::string line; std::getline(stream, line);)
	{
		const bool platformNote = line == "Failed to get ID3D11InfoQueue interface. Make sure the debug layer is enabled." ||
			(line.starts_with("Cannot load the cursor ") && line.ends_with(": Cursors are not currently supported."));
		unexpected += platformNote ? "" : line + "\n";
	}
	return unexpected;
}
