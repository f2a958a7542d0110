#include <benchmark/benchmark.h>

#include "../../Tests/Support/IntoTheGame.h"
#include "BenchmarkGameRun.h"
#include "Engine/brin/models/Model.h"
#include "Game/Engine/Double Buffered Rendering/RenderBuffer.h"

#include <memory>
#include <string>

namespace
{
	// The triangles of the models in the frame's drawing lists, as the main pass draws them all.
	template <typename TInstance>
	double CountTriangles(const std::vector<ModelCommand<TInstance>>& someModels)
	{
		double triangles = 0.0;
		for (const ModelCommand<TInstance>& drawn : someModels)
		{
			if (const std::shared_ptr<Vesk::Model> model = drawn.myInstance.GetModel())
			{
				for (const Vesk::MeshData& mesh : model->GetMeshes())
				{
					triangles += mesh.myIndexCount / 3.0;
				}
			}
		}
		return triangles;
	}

	// Whole frames of the game in a shipped level with the player standing at the spot of portal 0,
	// reached the way the level select goes there, in a 1280 by 720 window: from one present to the
	// next, the logic frame running alongside. Each iteration is one frame.
	void ShippedLevelFrame(benchmark::State& aState, const std::string& aLevel)
	{
		IntoTheGame way(aLevel, 0);
		double triangles = 0.0;
		GameMainHooks hooks;
		hooks.atBarrier = [&way] { way.Next(); };
		// The render thread, whose drawing lists these are.
		hooks.beforePresent = [&triangles] {
			triangles = CountTriangles(RenderBuffer::GetModels()) + CountTriangles(RenderBuffer::GetAnimatedModels());
		};
		RunGameFrames(aState, hooks, TARNWICK_DATA_DIR, [&aLevel] { return IntoTheGame::IsPlaying(aLevel); });
		aState.counters["triangles"] = triangles;
	}
}

BENCHMARK_CAPTURE(ShippedLevelFrame, Hub, std::string("Hub"))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, Level1, std::string("Level 1"))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, Level2, std::string("Level 2"))->UseRealTime()->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(ShippedLevelFrame, Level3, std::string("Level 3"))->UseRealTime()->Unit(benchmark::kMillisecond);
