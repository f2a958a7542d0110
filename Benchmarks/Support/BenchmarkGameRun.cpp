#include "BenchmarkGameRun.h"

#include "Game/Engine/Other/Debugger.h"

#include <SDL_events.h>

#include <functional>

namespace
{
	constexpr int ourWarmUpFrames = 10;
	constexpr int ourReadyFrameLimit = 3000;
}

void RunGameFrames(benchmark::State& aState, GameMainHooks someHooks, const std::filesystem::path& aDataFolder,
	const std::function<bool()>& anIsReady)
{
	const std::filesystem::path previous = std::filesystem::current_path();
	std::filesystem::current_path(aDataFolder);
	bool running = true;
	bool ready = false;
	int waitedFrames = 0;
	int frame = 0;
	double logicSeconds = 0.0;
	int logicFrames = 0;
	someHooks.adjustStartParameters = [](Vesk::EngineCreateParameters& aParameters) {
		aParameters.windowStyle = 0;
		aParameters.windowSize = { 1280, 720 };
	};
	const std::function<void()> atBarrier = someHooks.atBarrier;
	someHooks.atBarrier = [&] {
		if (atBarrier)
		{
			atBarrier();
		}
		ready = ready || !anIsReady || anIsReady();
		if (running && frame > ourWarmUpFrames)
		{
			logicSeconds += Debugger::GetInstance()->GetUpdateSeconds();
			++logicFrames;
		}
	};
	const std::function<void()> beforePresent = someHooks.beforePresent;
	someHooks.beforePresent = [&] {
		if (beforePresent)
		{
			beforePresent();
		}
		const bool measured = running && ready && ++frame > ourWarmUpFrames;
		// A game never ready is closed with the benchmark unfinished, which skips it.
		const bool given = !ready && ++waitedFrames == ourReadyFrameLimit;
		if ((measured && !aState.KeepRunning()) || given)
		{
			running = !measured;
			SDL_Event close{};
			close.type = SDL_QUIT;
			SDL_PushEvent(&close);
		}
	};
	if (GameMain(someHooks) != 0 || running)
	{
		aState.SkipWithError("the game did not run");
	}
	std::filesystem::current_path(previous);
	aState.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
	aState.counters["logic_frame_ms"] = logicFrames > 0 ? 1000.0 * logicSeconds / logicFrames : 0.0;
}
