#include <benchmark/benchmark.h>

#include "../../../Tests/Support/AudioTesting.h"
#include "../../../Tests/Support/TemporaryFolder.h"
#include "Platform/Audio/Bass.h"

#include <string>
#include <vector>

namespace
{
	constexpr int ourEffectCount = 100;

	// Written once per run: three minutes of stereo music as MP3 and a hundred short effects as WAV,
	// mono and stereo, at two rates, from a fifth of a second to a second long.
	class SoundLibrary
	{
	public:
		static const SoundLibrary& Get()
		{
			static const SoundLibrary library;
			return library;
		}

		std::string myMusic;
		std::vector<std::string> myEffects;

	private:
		SoundLibrary()
		{
			myMusic = WriteTone(myFolder.GetPath() / "music.mp3", { { 0.4f, 0.3f }, 44100, 180.0, ourMp3Format }).string();
			for (int effect = 0; effect < ourEffectCount; ++effect)
			{
				const ToneSpec tone = { effect % 2 == 0 ? std::vector<float>{ 0.5f } : std::vector<float>{ 0.5f, 0.5f },
					effect % 3 == 0 ? 22050 : 44100, 0.2 + 0.008 * effect };
				myEffects.push_back(WriteTone(myFolder.GetPath() / ("effect" + std::to_string(effect) + ".wav"), tone).string());
			}
		}

		TemporaryFolder myFolder;
	};

	// The loopback output, so that no mixing thread runs beside the loads.
	class LoopbackAudio
	{
	public:
		LoopbackAudio() : myOutput(ourLoopbackOutput) { BASS_Init(-1, 44100, BASS_DEVICE_8BITS, nullptr, nullptr); }
		~LoopbackAudio() { BASS_Free(); }

	private:
		ScopedAudioOutput myOutput;
	};

	bool LoadAndFree(const std::string& aPath, DWORD aFlags)
	{
		const HSAMPLE sample = BASS_SampleLoad(FALSE, aPath.c_str(), 0, 0, 8, aFlags);
		BASS_SampleFree(sample);
		return sample != 0;
	}

	void LoadThreeMinuteMp3(benchmark::State& aState)
	{
		const SoundLibrary& library = SoundLibrary::Get();
		LoopbackAudio audio;
		for (auto _ : aState)
		{
			if (!LoadAndFree(library.myMusic, BASS_SAMPLE_LOOP))
			{
				aState.SkipWithError("the music did not load");
			}
		}
	}
	BENCHMARK(LoadThreeMinuteMp3)->Unit(benchmark::kMillisecond);

	void LoadHundredWavEffects(benchmark::State& aState)
	{
		const SoundLibrary& library = SoundLibrary::Get();
		LoopbackAudio audio;
		for (auto _ : aState)
		{
			for (const std::string& effect : library.myEffects)
			{
				if (!LoadAndFree(effect, BASS_SAMPLE_8BITS | BASS_SAMPLE_OVER_POS))
				{
					aState.SkipWithError("an effect did not load");
				}
			}
		}
	}
	BENCHMARK(LoadHundredWavEffects)->Unit(benchmark::kMillisecond);
}
