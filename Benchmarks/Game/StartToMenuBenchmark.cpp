#include <benchmark/benchmark.h>

#include "../../Tests/Support/WindowEvents.h"
#include "Game/Engine/GO System/Scene.h"
#include "Game/Engine/GO System/SceneManager.h"
#include "Game/GameMain.h"

#include <chrono>
#include <filesystem>
#include <optional>

namespace
{
	using Clock = std::chrono::steady_clock;

	// Meetings between presses of Esc while the logos still show: a press before the pre-roll listens
	// is lost, and a second press on the main menu would end the game.
	constexpr int ourEscRetryMeetings = 30;

	// Seconds from the call that starts the game to the present of the main menu's first frame, in a
	// 1280 by 720 window, with the logos skipped by Esc at the first meeting; nothing when the menu
	// never came.
	std::optional<double> StartToMenu()
	{
		const Clock::time_point start = Clock::now();
		std::optional<double> seconds;
		int menuMeetings = 0;
		bool escDown = false;
		int meeting = 0;
		GameMainHooks hooks;
		hooks.adjustStartParameters = [](Vesk::EngineCreateParameters& aParameters) {
			aParameters.windowStyle = 0;
			aParameters.windowSize = { 1280, 720 };
		};
		hooks.atBarrier = [&] {
			const bool logos = SceneManager::GetCurrentScene()->GetName() == "Preroll";
			if (escDown || (logos && meeting++ % ourEscRetryMeetings == 0))
			{
				escDown = !escDown;
				PushKey(SDL_SCANCODE_ESCAPE, SDLK_ESCAPE, escDown);
			}
			menuMeetings += SceneManager::GetCurrentScene()->GetName() == "Menu" ? 1 : 0;
		};
		// The frame the logic built before the first meeting that saw the menu is drawn after the next.
		hooks.beforePresent = [&] {
			if (menuMeetings == 2 && !seconds)
			{
				seconds = std::chrono::duration<double>(Clock::now() - start).count();
				CloseTheWindow();
			}
		};
		return GameMain(hooks) == 0 ? seconds : std::nullopt;
	}

	// Each iteration starts the whole game once, as ./run.sh does, and ends it on the menu.
	void StartToMainMenu(benchmark::State& aState)
	{
		const std::filesystem::path previous = std::filesystem::current_path();
		std::filesystem::current_path(TARNWICK_DATA_DIR);
		for (auto _ : aState)
		{
			const std::optional<double> seconds = StartToMenu();
			if (!seconds)
			{
				aState.SkipWithError("the main menu never showed");
				break;
			}
			aState.SetIterationTime(*seconds);
		}
		std::filesystem::current_path(previous);
	}
}

BENCHMARK(StartToMainMenu)->UseManualTime()->Unit(benchmark::kMillisecond);
