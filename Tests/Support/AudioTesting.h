#pragma once

#include "Platform/Audio/AudioOutput.h"

#include <sndfile.h>

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <filesystem>
#include <numbers>
#include <stdexcept>
#include <vector>

// Sounds written by the tests themselves, and the loopback output's mix to measure them with.

struct ToneSpec
{
	// A sine tone per channel; an amplitude of 0 leaves that channel silent.
	std::vector<float> amplitudes = { 0.5f };
	int frequency = 44100;
	double seconds = 0.25;
	int format = SF_FORMAT_WAV | SF_FORMAT_PCM_16;
	// 100 frames a cycle at 44100 Hz, so that levels measured over whole hundreds of frames are exact.
	double pitch = 441.0;
};

constexpr int ourMp3Format = SF_FORMAT_MPEG | SF_FORMAT_MPEG_LAYER_III;

inline std::vector<float> MakeTone(const ToneSpec& aSpec)
{
	const auto frames = static_cast<std::size_t>(std::lround(aSpec.seconds * aSpec.frequency));
	const std::size_t channels = aSpec.amplitudes.size();
	std::vector<float> samples(frames * channels);
	for (std::size_t frame = 0; frame < frames; ++frame)
	{
		const double phase = 2.0 * std::numbers::pi * aSpec.pitch * static_cast<double>(frame) / aSpec.frequency;
		for (std::size_t channel = 0; channel < channels; ++channel)
		{
			samples[frame * channels + channel] = aSpec.amplitudes[channel] * static_cast<float>(std::sin(phase));
		}
	}
	return samples;
}

// Interleaved samples of aSpec's channel count, rate and format, whatever its tone says.
inline std::filesystem::path WriteSamples(const std::filesystem::path& aPath, const ToneSpec& aSpec, const std::vector<float>& aSamples)
{
	SF_INFO info{};
	info.samplerate = aSpec.frequency;
	info.channels = static_cast<int>(aSpec.amplitudes.size());
	info.format = aSpec.format;
	SNDFILE* file = sf_open(aPath.c_str(), SFM_WRITE, &info);
	if (file == nullptr)
	{
		throw std::runtime_error("cannot write " + aPath.string() + ": " + sf_strerror(nullptr));
	}
	sf_writef_float(file, aSamples.data(), static_cast<sf_count_t>(aSamples.size() / aSpec.amplitudes.size()));
	sf_close(file);
	return aPath;
}

inline std::filesystem::path WriteTone(const std::filesystem::path& aPath, const ToneSpec& aSpec)
{
	return WriteSamples(aPath, aSpec, MakeTone(aSpec));
}

// The tone, then silence up to aTotalSeconds.
inline std::filesystem::path WriteToneThenSilence(const std::filesystem::path& aPath, const ToneSpec& aSpec, double aTotalSeconds)
{
	std::vector<float> samples = MakeTone(aSpec);
	samples.resize(static_cast<std::size_t>(std::lround(aTotalSeconds * aSpec.frequency)) * aSpec.amplitudes.size(), 0.0f);
	return WriteSamples(aPath, aSpec, samples);
}

// The loopback output's mix, split into its two channels.
struct StereoMix
{
	std::vector<float> left;
	std::vector<float> right;

	std::size_t GetFrameCount() const { return left.size(); }
};

inline StereoMix RenderMix(int aFrameCount)
{
	std::vector<float> frames(static_cast<std::size_t>(aFrameCount) * 2);
	if (!Platform::RenderLoopbackAudio(frames.data(), aFrameCount))
	{
		throw std::runtime_error("no loopback output is open");
	}
	StereoMix mix;
	for (std::size_t frame = 0; frame < frames.size() / 2; ++frame)
	{
		mix.left.push_back(frames[frame * 2]);
		mix.right.push_back(frames[frame * 2 + 1]);
	}
	return mix;
}

inline int SecondsToFrames(double aSeconds, int aFrequency = 44100)
{
	return static_cast<int>(std::lround(aSeconds * aFrequency));
}

// Root mean square of the frames from aFirst up to, not including, anEnd.
inline double Rms(const std::vector<float>& aChannel, std::size_t aFirst, std::size_t anEnd)
{
	double sum = 0.0;
	for (std::size_t frame = aFirst; frame < anEnd; ++frame)
	{
		sum += static_cast<double>(aChannel[frame]) * aChannel[frame];
	}
	return anEnd > aFirst ? std::sqrt(sum / static_cast<double>(anEnd - aFirst)) : 0.0;
}

inline double Rms(const std::vector<float>& aChannel)
{
	return Rms(aChannel, 0, aChannel.size());
}

inline double Decibels(double aRatio)
{
	return 20.0 * std::log10(aRatio);
}

// The frames from the first to the last one that is audible in either channel; first == end
// when the mix is silent.
struct AudibleSpan
{
	std::size_t first = 0;
	std::size_t end = 0;

	std::size_t GetLength() const { return end - first; }
};

inline AudibleSpan FindAudibleSpan(const StereoMix& aMix, float aThreshold = 0.01f)
{
	AudibleSpan span;
	bool found = false;
	for (std::size_t frame = 0; frame < aMix.GetFrameCount(); ++frame)
	{
		if (std::max(std::fabs(aMix.left[frame]), std::fabs(aMix.right[frame])) > aThreshold)
		{
			span.first = found ? span.first : frame;
			span.end = frame + 1;
			found = true;
		}
	}
	return span;
}

inline const Platform::AudioOutputChoice ourLoopbackOutput = { true, "" };
inline const Platform::AudioOutputChoice ourMissingOutput = { false, "No such audio device" };

// Makes the next BASS_Init open the given output, and the default one again afterwards.
class ScopedAudioOutput
{
public:
	explicit ScopedAudioOutput(const Platform::AudioOutputChoice& aChoice) { Platform::SetAudioOutput(aChoice); }
	~ScopedAudioOutput() { Platform::SetAudioOutput({}); }
	ScopedAudioOutput(const ScopedAudioOutput&) = delete;
	ScopedAudioOutput& operator=(const ScopedAudioOutput&) = delete;
};
