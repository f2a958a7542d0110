#include "BenchmarkGameRun.h"

#include "Game/Engine/Other/Debugger.h"

#include <SDL_events.h>
#include <sys/resource.h>

#include <functional>

namespace
{
	constexpr int ourWarmUpFrames = 10;
	constexpr int ourReadyFrameLimit = 3000;

	// The processor time of every thread of the process so far, the software renderer's included.
	double ProcessSeconds()
	{
		rusage usage{};
		getrusage(RUSAGE_SELF, &usage);
		const auto seconds = [](const timeval& aTime) { return static_cast<double>(aTime.tv_sec) + 1e-6 * static_cast<double>(aTime.tv_usec); };
		return seconds(usage.ru_utime) + seconds(usage.ru_stime);
	}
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
	double measuredFrom = 0.0;
	double measuredTo = 0.0;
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
		if (measured)
		{
			(frame == ourWarmUpFrames + 1 ? measuredFrom : measuredTo) = ProcessSeconds();
		}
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
	// The work of a frame on all processors: unlike the frame rate, it hardly moves when other
	// programs share the machine, so it compares two builds measured on a busy one.
	const double measuredFrames = static_cast<double>(aState.iterations());
	aState.counters["process_cpu_ms"] = measuredFrames > 0.0 ? 1000.0 * (measuredTo - measuredFrom) / measuredFrames : 0.0;
}
