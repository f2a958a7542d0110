#include <benchmark/benchmark.h>

#include "BenchmarkEngine.h"

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/drawers/SpriteInstance.h"
#include "Engine/brin/graphics/GraphicsEngine.h"

#include <epoxy/gl.h>

#include <vector>

namespace
{
	constexpr std::size_t SpriteCount = 10000;

	// The engine's own share of submitting 10,000 sprites: placing, colouring and writing every
	// instance, here into plain memory of the instance buffer's size.
	void BuildTenThousandSpriteInstances(benchmark::State& aState)
	{
		const std::vector<Vesk::Sprite2DInstanceData> sprites = BenchmarkEngine::MakeSmallSprites(SpriteCount);
		std::vector<Vesk::SpriteInstance> buffer(Vesk::SpriteDrawer::BATCH_SIZE);
		const Vesk::Matrix4x4 identity;
		for (auto _ : aState)
		{
			for (std::size_t index = 0; index < sprites.size(); ++index)
			{
				Vesk::WriteSpriteInstance(sprites[index], identity, buffer[index % buffer.size()]);
			}
			benchmark::DoNotOptimize(buffer.data());
			benchmark::ClobberMemory();
		}
		aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations() * SpriteCount));
	}

	// Submitting 10,000 sprites sharing a texture through the device: the instances written straight
	// into the mapped buffer and one draw per 1024. On the software renderer each draw also runs the
	// vertex shader for its instances before it returns.
	void SubmitTenThousandSprites(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Sprite benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		const std::vector<Vesk::Sprite2DInstanceData> sprites = BenchmarkEngine::MakeSmallSprites(SpriteCount);
		for (auto _ : aState)
		{
			engine.Submit(sprites);
			aState.PauseTiming();
			Vesk::Engine::GetInstance()->BeginFrame();
			glFinish();
			aState.ResumeTiming();
		}
		aState.SetItemsProcessed(static_cast<int64_t>(aState.iterations() * SpriteCount));
	}

	// Whole frames on the software renderer: clear, 10,000 sprites, present, and wait until drawn.
	void FramesOfTenThousandSprites(benchmark::State& aState)
	{
		const BenchmarkEngine engine(L"Sprite benchmark");
		if (!engine.IsStarted(aState))
		{
			return;
		}
		const std::vector<Vesk::Sprite2DInstanceData> sprites = BenchmarkEngine::MakeSmallSprites(SpriteCount);
		for (auto _ : aState)
		{
			Vesk::Engine::GetInstance()->BeginFrame();
			engine.Submit(sprites);
			Vesk::Engine::GetInstance()->EndFrame();
			glFinish();
		}
		aState.counters["frames_per_second"] = benchmark::Counter(static_cast<double>(aState.iterations()), benchmark::Counter::kIsRate);
	}
}

BENCHMARK(BuildTenThousandSpriteInstances)->Unit(benchmark::kMicrosecond);
BENCHMARK(SubmitTenThousandSprites)->Unit(benchmark::kMicrosecond);
BENCHMARK(FramesOfTenThousandSprites)->Unit(benchmark::kMillisecond)->UseRealTime();
