/*
 * Times reading FBX files from disk: a character with its clips, the character alone, and one clip
 * alone. Each benchmark brackets its loop with InitImporter and DestroyImporter, which keeps the
 * importer's setup and teardown out of the timing. Models and animations are created afresh in
 * each iteration, so no load reuses a filled object, and freeing them is part of the measured
 * time.
 */
#include "External/VeskFBXImporter/source/Importer/FBXImporter.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

namespace
{
	std::string DataPath(const std::string& aName)
	{
		return std::string(TARNWICK_BENCHMARK_DATA) + "/External/Data/" + aName;
	}

	std::string ClipPath(int aClip)
	{
		char name[32];
		// Pads the number to two digits, so clip 3 becomes bench_clip_03.fbx. The buffer has room
		// for any int.
		std::snprintf(name, sizeof(name), "bench_clip_%02d.fbx", aClip);
		return DataPath(name);
	}

	// A 20,000-triangle character skinned to 20 bones, then its 15 clips of 30 frames: what the
	// game reads for one character.
	void BM_ImportSkinnedModelWithFifteenClips(benchmark::State& aState)
	{
		FBXImporter::InitImporter();
		for (auto _ : aState)
		{
			FBXImporter::FBXModel model;
			FBXImporter::LoadModel(DataPath("bench_character.fbx"), model, false, true);
			benchmark::DoNotOptimize(model.meshes.data());
			// Reads the files numbered 00 to 14, one after another.
			for (int clip = 0; clip < 15; ++clip)
			{
				FBXImporter::FBXAnimation animation;
				FBXImporter::LoadAnimation(ClipPath(clip), animation);
				benchmark::DoNotOptimize(animation.frames.data());
			}
		}
		FBXImporter::DestroyImporter();
	}
	BENCHMARK(BM_ImportSkinnedModelWithFifteenClips)->Unit(benchmark::kMillisecond);

	void BM_ImportSkinnedModel(benchmark::State& aState)
	{
		FBXImporter::InitImporter();
		for (auto _ : aState)
		{
			FBXImporter::FBXModel model;
			FBXImporter::LoadModel(DataPath("bench_character.fbx"), model, false, true);
			benchmark::DoNotOptimize(model.meshes.data());
		}
		FBXImporter::DestroyImporter();
	}
	BENCHMARK(BM_ImportSkinnedModel)->Unit(benchmark::kMillisecond);

	void BM_ImportClip(benchmark::State& aState)
	{
		FBXImporter::InitImporter();
		for (auto _ : aState)
		{
			FBXImporter::FBXAnimation animation;
			FBXImporter::LoadAnimation(ClipPath(0), animation);
			benchmark::DoNotOptimize(animation.frames.data());
		}
		FBXImporter::DestroyImporter();
	}
	BENCHMARK(BM_ImportClip)->Unit(benchmark::kMillisecond);
}
