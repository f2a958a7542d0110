#pragma once

#include "Game/GameMain.h"
#include "ScopedWorkingDirectory.h"
#include "Watchdog.h"

#include <SDL_events.h>
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <string>

// What the window manager does when the player clicks the close box.
inline void CloseTheWindow()
{
	SDL_Event close{};
	close.type = SDL_QUIT;
	SDL_PushEvent(&close);
}

struct GameRunResult
{
	int exitCode = -1;
	int presentedFrames = 0;
	std::string errors; // what the run wrote to the error stream
};

// Runs the whole program in a data folder, closing its window when the given frame is about to be
// presented (never, for 0), and ends the test process if the run does not end within a minute.
inline GameRunResult RunGame(const std::filesystem::path& aDataFolder, GameMainHooks someHooks, int aCloseAtFrame)
{
	using namespace std::chrono_literals;
	Watchdog watchdog("the game", 60s);
	ScopedWorkingDirectory dataFolder(aDataFolder);
	GameRunResult result;
	const std::function<void()> beforePresent = someHooks.beforePresent;
	someHooks.beforePresent = [&] {
		if (beforePresent)
		{
			beforePresent();
		}
		if (++result.presentedFrames == aCloseAtFrame)
		{
			CloseTheWindow();
		}
	};
	testing::internal::CaptureStderr();
	result.exitCode = GameMain(someHooks);
	result.errors = testing::internal::GetCapturedStderr();
	return result;
}
