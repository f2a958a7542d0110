#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"
#include "UiBenchmarkScreen.h"

#include "Game/Engine/GO System/GameObject.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Game/Game/Components/User Interface/DialogueLayout.h"
#include "Game/Game/Components/User Interface/DialoguePrefab.h"
#include "Game/Game/Components/User Interface/TextBox.h"

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

namespace
{
	using Clock = std::chrono::steady_clock;

	constexpr std::size_t ourLineLength = 400;

	double Microseconds(const Clock::duration& aDuration)
	{
		return std::chrono::duration<double, std::micro>(aDuration).count();
	}

	// Words of varied length, as a spoken line has them, 400 characters in all.
	std::string MakeLine()
	{
		const std::string words[] = { "the ", "keystone ", "hums ", "when ", "northern ", "wind ", "turns ", "a ", "lantern ", "over ", "water " };
		std::string line;
		for (std::size_t index = 0; line.size() < ourLineLength; ++index)
		{
			line += words[index % std::size(words)];
		}
		return line.substr(0, ourLineLength);
	}

	// One printing frame's text work: a character typed into the dialogue box's text box at the real
	// font and width of a 1280 by 720 window, the line wrapping as it grows; a full line starts again.
	void DialogueTypingOneCharacter(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Dialogue benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		UiBenchmarkScreen screen;
		Ptr<TextBox> box = GameObjectManager::Instantiate<DialoguePrefab>({}, {})->GetComponentInChildren<TextBox>();
		const std::string line = MakeLine();
		std::size_t typed = 0;
		// The worst character of each line typed: the median of them leaves out a frame that the
		// machine, not the typing, made slow.
		std::vector<double> worsts{ 0.0 };
		for (auto _ : aState)
		{
			if (typed == line.size())
			{
				aState.PauseTiming();
				box->SetText("");
				typed = 0;
				worsts.push_back(0.0);
				aState.ResumeTiming();
			}
			const Clock::time_point start = Clock::now();
			box->AppendText(line.substr(typed++, 1));
			worsts.back() = std::max(worsts.back(), Microseconds(Clock::now() - start));
			benchmark::ClobberMemory();
		}
		std::ranges::sort(worsts);
		aState.counters["worst_us_median_line"] = worsts[worsts.size() / 2];
		aState.counters["worst_us"] = worsts.back();
		aState.counters["rows"] = static_cast<double>(box->GetLines().size());
	}

	// Building the whole box with its fonts' sizes already loaded; the first build, which loads them,
	// is reported beside it.
	void DialogueBoxBuild(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Dialogue benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		UiBenchmarkScreen screen;
		// Kept, so that the fonts at the box's sizes and at the default size, which every text starts
		// in, stay loaded, as other texts keep them in the game.
		const Clock::time_point start = Clock::now();
		GameObjectManager::Instantiate<DialoguePrefab>({}, {});
		aState.counters["first_build_us"] = Microseconds(Clock::now() - start);
		GameObjectManager::CreateGameObject("Default Text", {}, {})->AddComponent<Text>();
		for (auto _ : aState)
		{
			Ptr<DialoguePrefab> box = GameObjectManager::Instantiate<DialoguePrefab>({}, {});
			benchmark::ClobberMemory();
			aState.PauseTiming();
			box->Destroy();
			GameObjectManager::GetInstance()->DestroyMarked();
			aState.ResumeTiming();
		}
	}

	// The box laid out again for a new window size, keeping its text.
	void DialogueBoxRelayout(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Dialogue benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		UiBenchmarkScreen screen;
		Ptr<DialoguePrefab> box = GameObjectManager::Instantiate<DialoguePrefab>({}, {});
		box->GetComponentInChildren<TextBox>()->SetText(MakeLine());
		Ptr<DialogueLayout> layout = box->GetComponent<DialogueLayout>();
		for (auto _ : aState)
		{
			layout->Apply();
			benchmark::ClobberMemory();
		}
	}
}

BENCHMARK(DialogueTypingOneCharacter)->Unit(benchmark::kMicrosecond);
BENCHMARK(DialogueBoxBuild)->Unit(benchmark::kMicrosecond);
BENCHMARK(DialogueBoxRelayout)->Unit(benchmark::kMicrosecond);
