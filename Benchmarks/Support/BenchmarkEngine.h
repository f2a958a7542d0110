#pragma once

#include "Engine/brin/EngineCreateParameters.h"
#include "Engine/brin/drawers/SpriteInstance.h"

#include <benchmark/benchmark.h>

#include <cstddef>
#include <filesystem>
#include <string>
#include <vector>

// The engine on a 1280 by 720 window of the software renderer, started from the data folder with
// the settings at their defaults, and shut down with everything it made when this goes. A benchmark
// that draws makes one for its own duration, in the benchmark function: one engine runs in a process
// at a time, and any other benchmark, in any order, may start its own (the whole game does).
class BenchmarkEngine
{
public:
	explicit BenchmarkEngine(const std::wstring& aTitle);
	~BenchmarkEngine();
	BenchmarkEngine(const BenchmarkEngine&) = delete;
	BenchmarkEngine& operator=(const BenchmarkEngine&) = delete;

	bool IsStarted() const { return myIsStarted; }
	// Marks the benchmark skipped when the engine did not start.
	bool IsStarted(benchmark::State& aState) const;
	// One batch of all the sprites, with no texture.
	void Submit(const std::vector<Vesk::Sprite2DInstanceData>& someSprites) const;

	// Small tinted sprites spread over the screen, each turned a little, as particles and UI are.
	static std::vector<Vesk::Sprite2DInstanceData> MakeSmallSprites(const std::size_t aCount);

private:
	std::filesystem::path myPreviousFolder;
	Vesk::EngineCreateParameters mySavedSettings;
	bool myIsStarted = false;
};
