#pragma once

#include "Engine/brin/EngineCreateParameters.h"

#include <cstdint>
#include <functional>
#include <optional>

// Ways for tests and benchmarks to look into a run; the game itself gives none.
struct GameMainHooks
{
	// Main thread, before the engine starts, with the start parameters as the game sets them.
	std::function<void(Vesk::EngineCreateParameters&)> adjustStartParameters;
	// Main thread, once the game's managers exist, before the game is set up and its threads run.
	std::function<void()> beforeRun;
	// Main thread, each frame when it is drawn and about to be presented.
	std::function<void()> beforePresent;
	// Main thread, each frame between the two meetings, while the logic thread waits: where tests
	// build objects and read the game's state.
	std::function<void()> atBarrier;
	// Seconds every logic frame counts, however long it took; 0 keeps the game's clock.
	float fixedStep = 0.0f;
	// Seeds the program's random numbers before the game is set up.
	std::optional<std::uint32_t> randomSeed;
};

// The game from start to end: loads the settings, starts the engine, runs the frame loop until the
// window is closed or the game quits, and takes everything down again in reverse order.
// Returns the process's exit code: 0 after a normal end, 1 when the game could not start or
// failed, with the cause on the error stream.
int GameMain(const GameMainHooks& someHooks = {});
