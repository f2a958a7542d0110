#include <benchmark/benchmark.h>

#include "../../../../Tests/Support/AudioTesting.h"
#include "../../../../Tests/Support/TemporaryFolder.h"
#include "Engine/brin/Time.h"
#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/GO System/AudioManager.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "FrameTiming.h"

#include <string>
#include <vector>

namespace
{
	constexpr int ourSourceCount = 50;
	// A looping sample plays on at most eight channels at once.
	constexpr int ourLoopCount = 10;
	constexpr int ourOneShotNames = 5;
	constexpr int ourOneShotsPerFrame = 20;

	// The audio part of a logic frame in a busy level: 50 looping sources around the listener and
	// 20 one-shots of 5 sounds queued per frame, merged into 5 objects that live for their sound's
	// length. The object update (the sources) and the destroy sweep are timed with the manager.
	// The loopback output mixes only when asked, so no mixing thread runs beside the frames.
	void AudioManagerUpdate(benchmark::State& aState)
	{
		ScopedAudioOutput output(ourLoopbackOutput);
		TemporaryFolder folder;
		GameObjectManager objects;
		Vesk::Time time;
		AudioManager audio;

		GameObjectManager::CreateGameObject("Listener", {}, {})->AddComponent<AudioListener>();
		for (int index = 0; index < ourSourceCount; ++index)
		{
			const std::string loop = "loop" + std::to_string(index % ourLoopCount) + ".wav";
			const float offset = static_cast<float>(index) * 100.0f - 2500.0f;
			Ptr<AudioSource> source =
				GameObjectManager::CreateGameObject("Source", { offset, 0.0f, offset * 0.5f }, {})->AddComponent<AudioSource>();
			source->SetSound(WriteTone(folder.GetPath() / loop, { { 0.5f }, 44100, 0.5 }).string());
			source->SetLoop(true);
			source->SetPlayOnStart(true);
		}
		std::vector<std::string> oneShots;
		for (int index = 0; index < ourOneShotNames; ++index)
		{
			const std::string name = "hit" + std::to_string(index) + ".wav";
			oneShots.push_back(WriteTone(folder.GetPath() / name, { { 0.5f }, 44100, 0.25 }).string());
		}

		const auto frame = [&]()
		{
			for (int play = 0; play < ourOneShotsPerFrame; ++play)
			{
				const float offset = static_cast<float>(play) * 50.0f;
				AudioManager::PlaySound(oneShots[static_cast<std::size_t>(play % ourOneShotNames)], { offset, 0.0f, -offset }, 1.0f, 1.0f);
			}
			Vesk::Time::Update(ourFrame);
			objects.Update();
			objects.DestroyMarked();
			audio.Update();
		};
		// Until the one-shot objects come and go at the same rate.
		for (int warmUp = 0; warmUp < 60; ++warmUp)
		{
			frame();
		}
		for (auto _ : aState)
		{
			frame();
		}
		aState.counters["objects"] = static_cast<double>(GameObjectManager::GetGameObjectCount());
	}
}

BENCHMARK(AudioManagerUpdate)->Unit(benchmark::kMicrosecond);
