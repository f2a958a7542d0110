/*
 * Writes generated tones to a temporary folder as WAV and MP3, decodes them with DecodeSoundFile
 * and compares format, length and per-channel level with the samples the tone was made from. A
 * second test feeds the decoder inputs it must refuse and checks the BASS error code and that the
 * output stays as it was. Both tests are tables of cases, each run under a trace that names the
 * case in a failure.
 */
#include <gtest/gtest.h>

#include "AudioTesting.h"
#include "Platform/Audio/Bass.h"
#include "Platform/Audio/SoundFile.h"
#include "TemporaryFolder.h"

#include <cstddef>
#include <string>
#include <vector>

namespace
{
	using Platform::DecodedSound;
	using Platform::DecodeSoundFile;

	struct DecodeCase
	{
		const char* name;
		ToneSpec tone;
		// MP3 encoders pad the sound at both ends, and lose some of it.
		int frameTolerance;
		// A fraction of the expected level, not an absolute distance: at an expected level of
		// 0.35, 0.05 allows a difference of 0.0175.
		double levelTolerance;
	};

	// Root mean square of one channel of interleaved samples, at full scale 1.0.
	template <typename TSample>
	double ChannelLevel(const std::vector<TSample>& aSamples, std::size_t aChannels, std::size_t aChannel, double aFullScale)
	{
		// Interleaved samples of one channel lie aChannels apart, so channel 1 of a stereo sound
		// is indices 1, 3, 5 and so on.
		std::vector<float> channel;
		for (std::size_t index = aChannel; index < aSamples.size(); index += aChannels)
		{
			channel.push_back(static_cast<float>(aSamples[index] / aFullScale));
		}
		return Rms(channel);
	}

	TEST(SoundFileTest, DecodesWholeSoundsInTheirFormatAtTheirLevel)
	{
		// The stereo tones have a different amplitude in each channel, so a decoder that swapped
		// or mixed the channels would fail the level check.
		const DecodeCase cases[] = {
			{ "mono 16-bit WAV", { { 0.5f }, 44100, 0.3, SF_FORMAT_WAV | SF_FORMAT_PCM_16 }, 0, 0.001 },
			{ "stereo 16-bit WAV", { { 0.5f, 0.25f }, 22050, 0.3, SF_FORMAT_WAV | SF_FORMAT_PCM_16 }, 0, 0.001 },
			{ "float WAV", { { 0.3f }, 48000, 0.3, SF_FORMAT_WAV | SF_FORMAT_FLOAT }, 0, 0.001 },
			{ "8-bit WAV", { { 0.5f }, 11025, 0.3, SF_FORMAT_WAV | SF_FORMAT_PCM_U8 }, 0, 0.02 },
			{ "mono MP3", { { 0.5f }, 44100, 0.5, ourMp3Format }, 1152, 0.05 },
			{ "stereo MP3", { { 0.5f, 0.25f }, 44100, 0.5, ourMp3Format }, 1152, 0.05 },
		};
		TemporaryFolder folder;
		for (const DecodeCase& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			const ToneSpec& tone = testCase.tone;
			const auto path = WriteTone(folder.GetPath() / "tone", tone);

			DecodedSound sound;
			ASSERT_EQ(DecodeSoundFile(path.string(), sound), BASS_OK);

			const int channels = static_cast<int>(tone.amplitudes.size());
			EXPECT_EQ(sound.format.frequency, tone.frequency);
			EXPECT_EQ(sound.format.channels, channels);
			// The sample vector counts every channel, so 0.3 seconds of stereo at 22050 Hz is
			// 13230 samples but 6615 frames.
			const int frames = static_cast<int>(sound.samples.size()) / channels;
			EXPECT_NEAR(frames, SecondsToFrames(tone.seconds, tone.frequency), testCase.frameTolerance);
			const std::vector<float> written = MakeTone(tone);
			for (std::size_t channel = 0; channel < tone.amplitudes.size(); ++channel)
			{
				// The written tone is float with full scale 1.0, while decoded samples have full
				// scale 32768. Dividing by each scale makes them comparable: a decoded 16384
				// becomes 0.5.
				const double expected = ChannelLevel(written, tone.amplitudes.size(), channel, 1.0);
				EXPECT_NEAR(ChannelLevel(sound.samples, tone.amplitudes.size(), channel, 32768.0), expected,
					expected * testCase.levelTolerance)
					<< "channel " << channel;
			}
		}
	}

	TEST(SoundFileTest, FilesWithoutAPlayableSoundFailWithTheirReason)
	{
		TemporaryFolder folder;
		// Zero seconds gives a file with a format but no sound in it, which must be refused like a
		// file that is no sound at all.
		const ToneSpec empty = { { 0.5f }, 44100, 0.0 };
		const ToneSpec surround = { { 0.5f, 0.5f, 0.5f } };
		const struct
		{
			const char* name;
			std::string path;
			int error;
		} cases[] = {
			{ "missing", (folder.GetPath() / "missing.wav").string(), BASS_ERROR_FILEOPEN },
			{ "a folder", folder.MakeFolder("folder.wav").string(), BASS_ERROR_FILEOPEN },
			{ "empty file", folder.Write("empty.wav", "").string(), BASS_ERROR_FILEFORM },
			{ "not a sound", folder.Write("text.mp3", std::string(4096, 'x')).string(), BASS_ERROR_FILEFORM },
			{ "cut-off header", folder.Write("cut.wav", "RIFF\x24\x08\x00\x00WAVEfmt ").string(), BASS_ERROR_FILEFORM },
			{ "no frames", WriteTone(folder.GetPath() / "silent.wav", empty).string(), BASS_ERROR_FILEFORM },
			{ "three channels", WriteTone(folder.GetPath() / "surround.wav", surround).string(), BASS_ERROR_FORMAT },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			DecodedSound sound;
			// A format no case has, so the check below shows that a failed decode leaves the
			// caller's format alone.
			sound.format = { 1, 1 };
			EXPECT_EQ(DecodeSoundFile(testCase.path, sound), testCase.error);
			EXPECT_EQ(sound.format.frequency, 1);
			EXPECT_TRUE(sound.samples.empty());
		}
	}
}
