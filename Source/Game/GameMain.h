#pragma once

#include <functional>

// The game from start to end: loads the settings, starts the engine, runs the frame loop until the
// window is closed or the game quits, and takes everything down again in reverse order.
// Returns the process's exit code: 0 after a normal end, 1 when the game could not start or
// failed, with the cause on the error stream. aBeforePresent, when given, runs on the main thread
// each frame when the frame is drawn and about to be presented (tests look at the picture there).
int GameMain(const std::function<void()>& aBeforePresent = {});
