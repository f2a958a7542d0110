#pragma once

#include "Game/GameMain.h"

#include <benchmark/benchmark.h>

// Runs the whole game from the data folder in a 1280 by 720 window, one benchmark iteration per
// presented frame after a few frames that compile the shaders, and closes the window when the
// benchmark has enough. The hooks' start parameters are replaced; their beforeRun builds the scene. Marks the benchmark skipped when the game did not run.
void RunGameFrames(benchmark::State& aState, GameMainHooks someHooks);
