/*
 * Times complete frames that mix three kinds of drawing. The sprites, texts and lines are built
 * once, after the engine has started, and the loop only submits them between BeginFrame and
 * EndFrame. Each iteration then waits in glFinish, so the measured time includes the rendering and
 * not just the queuing of commands.
 */
#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/LineDrawer.h"
#include "Engine/brin/graphics/GraphicsEngine.h"
#include "Engine/brin/text/Text.h"

#include <epoxy/gl.h>

#include <string>
#include <vector>

namespace
{
	constexpr std::size_t ourSpriteCount = 10000;
	constexpr std::size_t ourTextCount = 40;
	constexpr std::size_t ourCharactersPerText = 50;
	constexpr int ourLineCount = Vesk::LineDrawer::MaxLinesPerDraw;

	// 2,000 characters of text in rows down the screen.
	std::vector<Vesk::Text> MakeTexts()
	{
		const std::string words = "Keystones 3/4, crystals 128, the portal hums; go! ";
		std::vector<Vesk::Text> texts;
		for (std::size_t index = 0; index < ourTextCount; ++index)
		{
			Vesk::Text text(L"Fonts/Bremen Regular.ttf", 12, 0);
			std::string line;
			while (line.size() < ourCharactersPerText)
			{
				// The sentence is 50 characters long, so a text is the whole sentence rotated by
				// its index: text 3 starts at "stones" and ends with "Key".
				line += words[(line.size() + index) % words.size()];
			}
			text.SetText(line);
			// Two columns of 20 rows: text 0 is at (20, 700) and text 39 at (660, 54).
			text.SetPosition({ 20.0f + static_cast<float>(index % 2) * 640.0f, 700.0f - static_cast<float>(index / 2) * 34.0f });
			texts.push_back(text);
		}
		return texts;
	}

	// Start points are scattered by taking multiples of 71 and 29 modulo the screen size, so every
	// run draws the same lines.
	std::vector<Vesk::LinePrimitive> MakeLines()
	{
		std::vector<Vesk::LinePrimitive> lines;
		for (int index = 0; index < ourLineCount; ++index)
		{
			const float x = static_cast<float>(index * 71 % 1280);
			const float y = static_cast<float>(index * 29 % 720);
			lines.push_back({ { 1.0f, static_cast<float>(index % 5) / 5.0f, 0.2f, 1.0f }, { x, y, 0.0f }, { x + 40.0f, y + 25.0f, 0.0f } });
		}
		return lines;
	}

	// Whole frames at 1280 by 720 on the software renderer holding 10,000 small sprites, 2,000
	// characters of text and 1,000 lines, presented and waited for.
	void FramesOfSpritesTextAndLines(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Frame benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		const std::vector<Vesk::Sprite2DInstanceData> sprites = BenchmarkEngine::MakeSmallSprites(ourSpriteCount);
		const std::vector<Vesk::Text> texts = MakeTexts();
		const std::vector<Vesk::LinePrimitive> lines = MakeLines();
		Vesk::Engine& vesk = *Vesk::Engine::GetInstance();
		Vesk::LineDrawer& lineDrawer = vesk.GetGraphicsEngine()->GetLineDrawer();
		for (auto _ : aState)
		{
			vesk.BeginFrame();
			engine.Submit(sprites);
			for (const Vesk::Text& text : texts)
			{
				text.Render();
			}
			lineDrawer.Draw(lines.data(), ourLineCount);
			vesk.EndFrame();
			// Without this wait, work still pending in the renderer would fall outside the
			// iteration that caused it.
			glFinish();
		}
		aState.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
	}
}

BENCHMARK(FramesOfSpritesTextAndLines)->Unit(benchmark::kMillisecond)->UseRealTime();
