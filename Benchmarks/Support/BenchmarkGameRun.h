#pragma once

#include "Game/GameMain.h"

#include <benchmark/benchmark.h>

#include <filesystem>
#include <functional>

// Runs the whole game from a data folder in a 1280 by 720 window, one benchmark iteration per
// presented frame after a few frames that compile the shaders, and closes the window when the
// benchmark has enough. The hooks' start parameters are replaced; their barrier hook builds the
// scene. When given, the measured frames begin a few frames after the barrier first finds the game
// ready. Counts the frames per second, the logic frame's mean time in milliseconds and the whole
// process's processor time a frame over the measured frames. Marks the benchmark skipped when the
// game did not run.
void RunGameFrames(benchmark::State& aState, GameMainHooks someHooks,
	const std::filesystem::path& aDataFolder = TARNWICK_DATA_DIR, const std::function<bool()>& anIsReady = {});
