#include <benchmark/benchmark.h>

#include "Engine/brin/Engine.h"
#include "Engine/brin/drawers/SpriteDrawer.h"
#include "Engine/brin/drawers/SpriteInstance.h"
#include "Engine/brin/graphics/GraphicsEngine.h"

#include <epoxy/gl.h>

#include <cstdlib>
#include <filesystem>
#include <vector>

namespace
{
	constexpr std::size_t SpriteCount = 10000;

	// The engine on a 1280 by 720 window of the software renderer, started from the data folder.
	class BenchmarkEngine
	{
	public:
		BenchmarkEngine()
			: myPreviousFolder(std::filesystem::current_path())
		{
			setenv("SDL_VIDEODRIVER", "offscreen", 0);
			std::filesystem::current_path(TARNWICK_DATA_DIR);
			Vesk::EngineCreateParameters parameters;
			parameters.windowSize = { 1280, 720 };
			parameters.title = L"Sprite benchmark";
			parameters.debugFeatures = 0;
			myIsStarted = Vesk::Engine::Start(parameters);
		}

		~BenchmarkEngine()
		{
			Vesk::Engine::Shutdown();
			std::filesystem::current_path(myPreviousFolder);
		}

		BenchmarkEngine(const BenchmarkEngine&) = delete;
		BenchmarkEngine& operator=(const BenchmarkEngine&) = delete;

		// Marks the benchmark skipped when the engine did not start.
		bool IsStarted(benchmark::State& aState) const
		{
			if (!myIsStarted)
			{
				aState.SkipWithError("the engine did not start");
			}
			return myIsStarted;
		}

		// One batch of all the sprites, with no texture.
		void Submit(const std::vector<Vesk::Sprite2DInstanceData>& someSprites) const
		{
			Vesk::SpriteBatchScope batch = Vesk::Engine::GetInstance()->GetGraphicsEngine()->GetSpriteDrawer().BeginBatch({});
			batch.Draw2D(someSprites.data(), someSprites.size());
		}

	private:
		std::filesystem::path myPreviousFolder;
		bool myIsStarted = false;
	};

	// Small tinted sprites spread over the screen, each turned a little, as particles and UI are.
	std::vector<Vesk::Sprite2DInstanceData> MakeSprites()
	{
		std::vector<Vesk::Sprite2DInstanceData> sprites(SpriteCount);
		for (std::size_t index = 0; index < SpriteCount; ++index)
		{
			Vesk::Sprite2DInstanceData& sprite = sprites[index];
			sprite.myPosition = { static_cast<float>(index * 37 % 1280), static_cast<float>(index * 53 % 720) };
			sprite.mySize = { 8.0f, 8.0f };
			sprite.myPivot = { 0.5f, 0.5f };
			sprite.myRotation = static_cast<float>(index % 628) * 0.01f;
			sprite.myColor = { static_cast<float>(index % 7) / 7.0f, 0.5f, 1.0f, 0.8f };
		}
		return sprites;
	}

	// The engine's own share of submitting 10,000 sprites: placing, colouring and writing every
	// instance, here into plain memory of the instance buffer's size.
	void BuildTenThousandSpriteInstances(benchmark::State& aState)
	{
		const std::vector<Vesk::Sprite2DInstanceData> sprites = MakeSprites();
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
		const BenchmarkEngine engine;
		if (!engine.IsStarted(aState))
		{
			return;
		}
		const std::vector<Vesk::Sprite2DInstanceData> sprites = MakeSprites();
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
		const BenchmarkEngine engine;
		if (!engine.IsStarted(aState))
		{
			return;
		}
		const std::vector<Vesk::Sprite2DInstanceData> sprites = MakeSprites();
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
