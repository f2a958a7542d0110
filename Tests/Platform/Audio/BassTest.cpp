/*
 * Plays short generated tones through the BASS functions and judges them by the mix a loopback
 * output renders, so loudness, length and panning are measured rather than heard. A test writes a
 * tone file, loads it as a sample, starts a channel of it and renders a number of frames; sound
 * advances as frames are rendered, so these counts serve as the clock. The open output and the
 * last error code are shared by all calls, which is why an error is read straight after the call
 * that set it. BassTest opens the loopback output around each of its tests, while the
 * BassOutputTest tests open and free it themselves to check the calls outside that span.
 */
#include <gtest/gtest.h>

#include "AudioTesting.h"
#include "Platform/Audio/Bass.h"
#include "TemporaryFolder.h"

#include <climits>
#include <functional>
#include <limits>
#include <set>
#include <string>
#include <vector>

namespace
{
	constexpr DWORD ourOneShotFlags = BASS_SAMPLE_8BITS | BASS_SAMPLE_OVER_POS;
	constexpr int ourRate = 44100;

	// The layer on the loopback output, opened as the engine opens its output.
	class BassTest : public testing::Test
	{
	protected:
		// The member is constructed before the body runs, so the loopback output is already chosen
		// when BASS_Init opens one.
		BassTest() : myOutput(ourLoopbackOutput)
		{
			EXPECT_TRUE(BASS_Init(-1, ourRate, BASS_DEVICE_8BITS, nullptr, nullptr)) << BASS_ErrorGetCode();
		}

		~BassTest() override
		{
			// Members are destroyed after this body, so the output closes while the loopback
			// choice and the sound files still exist.
			BASS_Free();
		}

		std::string WriteFile(const ToneSpec& aTone)
		{
			// The counter gives each tone of a test a file name of its own, so a later tone cannot
			// overwrite an earlier one.
			return WriteTone(myFolder.GetPath() / ("tone" + std::to_string(++myFileCount)), aTone).string();
		}

		// aMax is how many channels of the sample may exist at once. A failed load is reported but
		// does not end the test, and the zero handle goes on to the caller.
		HSAMPLE Load(const ToneSpec& aTone, DWORD aFlags = ourOneShotFlags, DWORD aMax = 8)
		{
			const HSAMPLE sample = BASS_SampleLoad(FALSE, WriteFile(aTone).c_str(), 0, 0, aMax, aFlags);
			EXPECT_NE(sample, 0u) << BASS_ErrorGetCode();
			return sample;
		}

		static HCHANNEL Play(HSAMPLE aSample, float aVolume = 1.0f)
		{
			const HCHANNEL channel = BASS_SampleGetChannel(aSample, 0);
			EXPECT_NE(channel, 0u) << BASS_ErrorGetCode();
			// Set before the start, so the very first frame is already at this volume.
			EXPECT_TRUE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, aVolume));
			EXPECT_TRUE(BASS_ChannelPlay(channel, FALSE));
			return channel;
		}

		static void ExpectStale(HCHANNEL aChannel)
		{
			// A channel that has merely ended also reads as stopped; the error code is what tells
			// a dead handle from a finished one.
			EXPECT_EQ(BASS_ChannelIsActive(aChannel), BASS_ACTIVE_STOPPED);
			EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
		}

		ScopedAudioOutput myOutput;
		TemporaryFolder myFolder;
		int myFileCount = 0;
	};

	TEST_F(BassTest, PlayedSampleIsHeardForItsLength)
	{
		const struct
		{
			const char* name;
			ToneSpec tone;
			// A WAV keeps its exact length, but an MP3 is made of whole frames of 1152 samples, so
			// its end may be off by up to one of those.
			int frameTolerance;
		} cases[] = {
			{ "mono WAV", { { 0.5f }, ourRate, 0.25 }, 32 },
			{ "stereo WAV at half the output rate", { { 0.5f, 0.5f }, 22050, 0.25 }, 32 },
			{ "mono MP3", { { 0.5f }, ourRate, 0.25, ourMp3Format }, 1152 },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			const HCHANNEL channel = Play(Load(testCase.tone));
			// Twice the tone's length is rendered, so the mix must fall silent half-way: 0.25 s at
			// 44100 Hz is 11025 audible frames.
			const AudibleSpan span = FindAudibleSpan(RenderMix(SecondsToFrames(0.5)));
			EXPECT_LE(span.first, 64u);
			EXPECT_NEAR(static_cast<double>(span.GetLength()), SecondsToFrames(0.25), testCase.frameTolerance);
			EXPECT_EQ(BASS_ChannelIsActive(channel), BASS_ACTIVE_STOPPED);
		}
	}

	// Volume is a linear factor on the amplitude: 20 * log10(0.25) is -12.04 dB. It must act alike
	// whether given before the start or during play.
	TEST_F(BassTest, QuarterVolumeIsTwelveDecibelsDown)
	{
		const HSAMPLE sample = Load({ { 0.5f }, ourRate, 1.0 });
		// Past OpenAL Soft's short fade to a new gain, over whole cycles of the tone.
		const auto measure = [] { return Rms(RenderMix(5000).left, 2000, 5000); };

		const HCHANNEL full = Play(sample, 1.0f);
		const double fullLevel = measure();
		ASSERT_GT(fullLevel, 0.1);
		// The tone lasts a second and only 5000 frames of it have been played, so without the stop
		// it would add to the next measurement.
		BASS_ChannelStop(full);

		const HCHANNEL quarter = Play(sample, 0.25f);
		EXPECT_NEAR(Decibels(measure() / fullLevel), -12.04, 0.05) << "volume given before the start";
		BASS_ChannelStop(quarter);

		const HCHANNEL changed = Play(sample, 1.0f);
		// Lets the channel run at full volume first, so the change below reaches a voice that is
		// already sounding.
		RenderMix(1000);
		ASSERT_TRUE(BASS_ChannelSetAttribute(changed, BASS_ATTRIB_VOL, 0.25f));
		EXPECT_NEAR(Decibels(measure() / fullLevel), -12.04, 0.05) << "volume changed while playing";
	}

	TEST_F(BassTest, PanPlacesMonoSoundsAndLeavesStereoSoundsAlone)
	{
		enum class Heard
		{
			LeftOnly,
			RightOnly,
			Both
		};
		const struct
		{
			const char* name;
			// One amplitude for each channel of the file. In the stereo case the right one is
			// silent, so a pan that moved or dimmed the left channel would show.
			std::vector<float> amplitudes;
			float pan;
			Heard heard;
		} cases[] = {
			{ "mono hard left", { 0.5f }, -1.0f, Heard::LeftOnly },
			{ "mono hard right", { 0.5f }, 1.0f, Heard::RightOnly },
			{ "mono centre", { 0.5f }, 0.0f, Heard::Both },
			{ "stereo with a silent right channel, panned right", { 0.5f, 0.0f }, 1.0f, Heard::LeftOnly },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			const HCHANNEL channel = Play(Load({ testCase.amplitudes, ourRate, 1.0 }));
			ASSERT_TRUE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_PAN, testCase.pan));
			const StereoMix mix = RenderMix(5000);
			const double left = Rms(mix.left, 2000, 5000);
			const double right = Rms(mix.right, 2000, 5000);
			switch (testCase.heard)
			{
			case Heard::LeftOnly:
				EXPECT_GT(left, 0.1);
				// A factor of 1e-4 is 80 dB below the side that sounds.
				EXPECT_LT(right, 1e-4 * left);
				break;
			case Heard::RightOnly:
				EXPECT_GT(right, 0.1);
				EXPECT_LT(left, 1e-4 * right);
				break;
			case Heard::Both:
				EXPECT_GT(left, 0.1);
				EXPECT_NEAR(Decibels(left / right), 0.0, 0.01);
				break;
			}
			BASS_ChannelStop(channel);
		}
	}

	TEST_F(BassTest, LoopingSampleKeepsPlayingUntilItsFlagIsCleared)
	{
		const int passFrames = SecondsToFrames(0.1);
		const HCHANNEL channel = Play(Load({ { 0.5f }, ourRate, 0.1 }, BASS_SAMPLE_LOOP));

		// 0.1 s is 4410 frames, so this renders 15435: three whole passes and half of the fourth.
		const StereoMix looped = RenderMix(passFrames * 7 / 2);
		EXPECT_GT(Rms(looped.left, looped.GetFrameCount() - 500, looped.GetFrameCount()), 0.1);
		EXPECT_EQ(BASS_ChannelIsActive(channel), BASS_ACTIVE_PLAYING);
		// The position counts from the start of the current pass, not from the start of play. Half
		// a pass is 2205 frames of 2 bytes, 4410 bytes, which happens to equal the number of
		// frames in a whole pass.
		EXPECT_NEAR(static_cast<double>(BASS_ChannelGetPosition(channel, BASS_POS_BYTE)), passFrames, 64.0)
			<< "half-way through the fourth pass, in 2-byte frames";
		// The last argument is the mask of flags to change, so an empty mask only reads them.
		EXPECT_EQ(BASS_ChannelFlags(channel, 0, 0) & BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP);

		// With the loop flag in the mask but not in the value, the flag is cleared.
		EXPECT_EQ(BASS_ChannelFlags(channel, 0, BASS_SAMPLE_LOOP) & BASS_SAMPLE_LOOP, 0u);
		EXPECT_EQ(BASS_ChannelFlags(channel, 0, 0) & BASS_SAMPLE_LOOP, 0u);
		// Half a pass, 2205 frames, is left to play; the other half of this render must be silent.
		const AudibleSpan rest = FindAudibleSpan(RenderMix(passFrames));
		EXPECT_NEAR(static_cast<double>(rest.end), passFrames / 2.0, 64.0) << "the current pass plays to its end";
		EXPECT_EQ(BASS_ChannelIsActive(channel), BASS_ACTIVE_STOPPED);
	}

	TEST_F(BassTest, PositionsAndSecondsAgreeWithTheDecodedFormat)
	{
		const ToneSpec tones[] = { { { 0.5f }, ourRate, 1.0 }, { { 0.5f, 0.5f }, 22050, 1.0 } };
		for (const ToneSpec& tone : tones)
		{
			SCOPED_TRACE(tone.amplitudes.size() == 1 ? "mono" : "stereo at 22050 Hz");
			// Samples are 16-bit, so a frame takes 2 bytes in mono and 4 in stereo. Both tones
			// come to 88200 bytes a second: 44100 * 2 and 22050 * 4.
			const DWORD bytesPerFrame = static_cast<DWORD>(tone.amplitudes.size()) * 2;
			const HSAMPLE sample = Load(tone);
			BASS_SAMPLE info{};
			ASSERT_TRUE(BASS_SampleGetInfo(sample, &info));
			EXPECT_EQ(info.length, static_cast<DWORD>(tone.frequency) * bytesPerFrame) << "16-bit despite the 8-bit flag";
			// The 8-bit flag given to the load is gone from the flags reported back, in keeping
			// with the 16-bit length.
			EXPECT_EQ(info.flags, BASS_SAMPLE_OVER_POS);
			EXPECT_EQ(info.freq, static_cast<DWORD>(tone.frequency));
			EXPECT_EQ(info.chans, tone.amplitudes.size());
			EXPECT_EQ(info.max, 8u);

			const HCHANNEL channel = Play(sample);
			EXPECT_DOUBLE_EQ(BASS_ChannelBytes2Seconds(channel, info.length), 1.0);
			RenderMix(SecondsToFrames(0.2));
			const QWORD position = BASS_ChannelGetPosition(channel, BASS_POS_BYTE);
			// A position inside a frame would swap or split the channels of a stereo sound if it
			// were used to seek.
			EXPECT_EQ(position % bytesPerFrame, 0u);
			EXPECT_NEAR(BASS_ChannelBytes2Seconds(channel, position), 0.2, 0.002);
			EXPECT_EQ(BASS_ChannelSeconds2Bytes(channel, BASS_ChannelBytes2Seconds(channel, position)), position);

			// Seeks while playing; after another 0.01 s the position must be 0.51 s, which shows
			// that play went on from the new place.
			ASSERT_TRUE(BASS_ChannelSetPosition(channel, BASS_ChannelSeconds2Bytes(channel, 0.5), BASS_POS_BYTE));
			RenderMix(SecondsToFrames(0.01));
			EXPECT_NEAR(BASS_ChannelBytes2Seconds(channel, BASS_ChannelGetPosition(channel, BASS_POS_BYTE)), 0.51, 0.002);

			// The length itself is already one past the last byte, so it is refused as a position.
			EXPECT_FALSE(BASS_ChannelSetPosition(channel, info.length, BASS_POS_BYTE));
			EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_POSITION);
			EXPECT_EQ(BASS_ChannelSeconds2Bytes(channel, -1.0), static_cast<QWORD>(-1));
			EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
			EXPECT_EQ(BASS_ChannelGetPosition(channel, 1), static_cast<QWORD>(-1));
			EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOTAVAIL);
			BASS_ChannelStop(channel);
		}
	}

	TEST_F(BassTest, NinthChannelReplacesTheOneWithTheLowestPosition)
	{
		const HSAMPLE sample = Load({ { 0.5f }, ourRate, 1.0 });
		std::vector<HCHANNEL> channels;
		for (int started = 0; started < 8; ++started)
		{
			channels.push_back(Play(sample));
			// Spaces the starts 441 frames apart, so no two positions are equal: the first channel
			// ends up at 3528 frames, the eighth at 441.
			RenderMix(441);
		}

		const HCHANNEL ninth = Play(sample);
		EXPECT_EQ(std::set<HCHANNEL>(channels.begin(), channels.end()).count(ninth), 0u);
		EXPECT_EQ(BASS_ChannelIsActive(ninth), BASS_ACTIVE_PLAYING);
		// The lowest position belongs to the channel started last, so the newest one gives way and
		// the seven older ones play on.
		ExpectStale(channels.back());
		for (std::size_t index = 0; index + 1 < channels.size(); ++index)
		{
			EXPECT_EQ(BASS_ChannelIsActive(channels[index]), BASS_ACTIVE_PLAYING) << "channel " << index;
		}
	}

	TEST_F(BassTest, NinthChannelOfASampleWithoutOverrideFails)
	{
		// The flags passed here replace the default ones, so the sample has no override flag, and
		// looping keeps its channels from ending by themselves.
		const HSAMPLE sample = Load({ { 0.5f }, ourRate, 0.1 }, BASS_SAMPLE_LOOP);
		std::vector<HCHANNEL> channels;
		for (int started = 0; started < 8; ++started)
		{
			channels.push_back(Play(sample));
		}
		EXPECT_EQ(BASS_SampleGetChannel(sample, 0), 0u);
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_NOCHAN);

		// A stopped channel makes room for a new one, and its old handle goes stale once that room
		// is taken.
		ASSERT_TRUE(BASS_ChannelStop(channels[3]));
		const HCHANNEL next = BASS_SampleGetChannel(sample, 0);
		EXPECT_NE(next, 0u);
		ExpectStale(channels[3]);
	}

	TEST_F(BassTest, StaleHandlesFailWithoutTouchingOtherChannels)
	{
		// With room for a single channel, the second play has to take the place of the stopped
		// one, so a stale handle exists beside a live one.
		const HSAMPLE sample = Load({ { 0.5f }, ourRate, 1.0 }, ourOneShotFlags, 1);
		const HCHANNEL stopped = Play(sample);
		BASS_ChannelStop(stopped);
		const HCHANNEL live = Play(sample);

		const HSAMPLE freedSample = Load({ { 0.5f }, ourRate, 1.0 });
		const HCHANNEL ofFreedSample = Play(freedSample);
		ASSERT_TRUE(BASS_SampleFree(freedSample));

		// Level and position of the live channel before the stale calls, to be compared with those
		// after them.
		const double level = Rms(RenderMix(5000).left, 2000, 5000);
		const QWORD position = BASS_ChannelGetPosition(live, BASS_POS_BYTE);

		const struct
		{
			const char* name;
			HCHANNEL handle;
		} staleHandles[] = {
			{ "stopped, its voice taken by another channel", stopped },
			{ "of a freed sample", ofFreedSample },
			{ "never given out", 0x7fff0000 },
			{ "a sample's", sample },
			{ "none", 0 },
		};
		const struct
		{
			const char* name;
			// Failure is FALSE, -1 or a negative number depending on the function, so each wrapper
			// turns it into false. The arguments would restart, silence, pan or loop the live
			// channel if a call reached it.
			std::function<bool(HCHANNEL)> call;
		} calls[] = {
			{ "play", [](HCHANNEL aChannel) { return BASS_ChannelPlay(aChannel, TRUE) != FALSE; } },
			{ "stop", [](HCHANNEL aChannel) { return BASS_ChannelStop(aChannel) != FALSE; } },
			{ "volume", [](HCHANNEL aChannel) { return BASS_ChannelSetAttribute(aChannel, BASS_ATTRIB_VOL, 0.0f) != FALSE; } },
			{ "pan", [](HCHANNEL aChannel) { return BASS_ChannelSetAttribute(aChannel, BASS_ATTRIB_PAN, -1.0f) != FALSE; } },
			{ "flags", [](HCHANNEL aChannel) { return BASS_ChannelFlags(aChannel, BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP) != static_cast<DWORD>(-1); } },
			{ "set position", [](HCHANNEL aChannel) { return BASS_ChannelSetPosition(aChannel, 0, BASS_POS_BYTE) != FALSE; } },
			{ "get position", [](HCHANNEL aChannel) { return BASS_ChannelGetPosition(aChannel, BASS_POS_BYTE) != static_cast<QWORD>(-1); } },
			{ "bytes to seconds", [](HCHANNEL aChannel) { return BASS_ChannelBytes2Seconds(aChannel, 4) >= 0.0; } },
			{ "seconds to bytes", [](HCHANNEL aChannel) { return BASS_ChannelSeconds2Bytes(aChannel, 1.0) != static_cast<QWORD>(-1); } },
		};
		for (const auto& stale : staleHandles)
		{
			for (const auto& call : calls)
			{
				SCOPED_TRACE(std::string(call.name) + " on a handle " + stale.name);
				EXPECT_FALSE(call.call(stale.handle));
				EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
			}
			ExpectStale(stale.handle);
		}

		EXPECT_EQ(BASS_ChannelIsActive(live), BASS_ACTIVE_PLAYING);
		EXPECT_EQ(BASS_ChannelFlags(live, 0, 0) & BASS_SAMPLE_LOOP, 0u);
		EXPECT_NEAR(Rms(RenderMix(5000).left, 2000, 5000), level, level * 1e-3);
		// The live channel stood near 5000 frames before the calls. Had one rewound it, these 5000
		// frames would only bring it back there, not past it.
		EXPECT_GT(BASS_ChannelGetPosition(live, BASS_POS_BYTE), position);
	}

	TEST_F(BassTest, EveryHandleOfARunIsNewAndReadsAsPositive)
	{
		const ToneSpec tone = { { 0.5f }, ourRate, 0.01 };
		std::set<DWORD> handles;
		// Samples and channels go into one set, so a channel may not reuse a sample's number
		// either. Read as a signed int, a handle is above zero only if it is not 0 and its top bit
		// is clear.
		const auto remember = [&handles](DWORD aHandle) {
			EXPECT_TRUE(handles.insert(aHandle).second) << "handle " << aHandle << " given out twice";
			EXPECT_GT(static_cast<int>(aHandle), 0);
		};

		const HSAMPLE first = Load(tone, ourOneShotFlags, 1);
		remember(first);
		for (int play = 0; play < 20; ++play)
		{
			remember(Play(first));
			// The tone is 441 frames long, so after an even play it has ended before the next
			// start, while after an odd play the next start must replace a channel still playing.
			if (play % 2 == 0)
			{
				RenderMix(1000);
			}
		}

		// Opening the output again must not start the numbering over, or a handle kept from before
		// would name a new sound.
		ASSERT_TRUE(BASS_Free());
		ASSERT_TRUE(BASS_Init(-1, ourRate, BASS_DEVICE_8BITS, nullptr, nullptr));
		remember(Load(tone));
		BASS_SAMPLE info{};
		EXPECT_FALSE(BASS_SampleGetInfo(first, &info));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_HANDLE);
	}

	TEST_F(BassTest, AttributesOutsideTheirRangeAreRefused)
	{
		const HCHANNEL channel = Play(Load({}));
		EXPECT_FALSE(BASS_ChannelSetAttribute(channel, 1, 22050.0f));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLTYPE);
		// NaN compares false with every number, so a check for values below or above the range
		// would let it through.
		EXPECT_FALSE(BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, std::numeric_limits<float>::quiet_NaN()));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
	}

	TEST_F(BassTest, FailedLoadsReturnNoHandleAndTheReason)
	{
		// A valid sound, so the cases that use it can fail only because of their other arguments.
		const std::string sound = WriteFile({});
		const std::string notASound = myFolder.Write("notes.wav", "not a sound").string();
		const std::string missing = (myFolder.GetPath() / "missing.wav").string();
		const struct
		{
			const char* name;
			BOOL memory;
			const char* file;
			QWORD offset;
			DWORD max;
			int error;
		} cases[] = {
			{ "missing file", FALSE, missing.c_str(), 0, 8, BASS_ERROR_FILEOPEN },
			{ "not a sound", FALSE, notASound.c_str(), 0, 8, BASS_ERROR_FILEFORM },
			{ "no path", FALSE, nullptr, 0, 8, BASS_ERROR_ILLPARAM },
			{ "no channels", FALSE, sound.c_str(), 0, 0, BASS_ERROR_ILLPARAM },
			{ "from memory", TRUE, sound.c_str(), 0, 8, BASS_ERROR_NOTAVAIL },
			{ "from an offset", FALSE, sound.c_str(), 44, 8, BASS_ERROR_NOTAVAIL },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			EXPECT_EQ(BASS_SampleLoad(testCase.memory, testCase.file, testCase.offset, 0, testCase.max, 0), 0u);
			EXPECT_EQ(BASS_ErrorGetCode(), testCase.error);
		}
		// The same file loads with ordinary arguments, and success resets the error code left by
		// the failures above.
		EXPECT_NE(BASS_SampleLoad(FALSE, sound.c_str(), 0, 0, 8, 0), 0u);
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_OK);
	}

	TEST(BassOutputTest, CallsFailUntilTheOutputIsOpenAndItOpensOnce)
	{
		TemporaryFolder folder;
		const std::string sound = WriteTone(folder.GetPath() / "tone.wav", {}).string();
		EXPECT_EQ(BASS_SampleLoad(FALSE, sound.c_str(), 0, 0, 8, 0), 0u);
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
		// Handle 1 was never given out, yet the error is the closed output and not the handle:
		// that check comes first.
		EXPECT_FALSE(BASS_ChannelPlay(1, FALSE));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
		EXPECT_FALSE(BASS_Free());
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);

		ScopedAudioOutput output(ourLoopbackOutput);
		// The refused attempts must leave the output closed, since the valid one after them has to
		// succeed.
		EXPECT_FALSE(BASS_Init(0, ourRate, 0, nullptr, nullptr));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DEVICE);
		EXPECT_FALSE(BASS_Init(-1, 0, 0, nullptr, nullptr));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ILLPARAM);
		ASSERT_TRUE(BASS_Init(-1, ourRate, 0, nullptr, nullptr));
		EXPECT_FALSE(BASS_Init(-1, ourRate, 0, nullptr, nullptr));
		EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_ALREADY);
		// The refused second opening leaves the first in force, so loading works.
		EXPECT_NE(BASS_SampleLoad(FALSE, sound.c_str(), 0, 0, 8, 0), 0u);
		EXPECT_TRUE(BASS_Free());
	}

	// Said once for each stretch without a device: a device that opened in between makes a later
	// failure news again.
	TEST(BassOutputTest, WithoutADeviceTheLayerSaysOnceThatItRunsSilent)
	{
		const std::string message = "no output device could be opened, so the game runs silent";
		for (const char* stretch : { "first", "after a device opened and was freed" })
		{
			SCOPED_TRACE(stretch);
			{
				ScopedAudioOutput output(ourMissingOutput);
				testing::internal::CaptureStderr();
				EXPECT_FALSE(BASS_Init(-1, ourRate, 0, nullptr, nullptr));
				EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_DRIVER);
				EXPECT_FALSE(BASS_Init(-1, ourRate, 0, nullptr, nullptr));
				const std::string said = testing::internal::GetCapturedStderr();
				EXPECT_NE(said.find(message), std::string::npos) << said;
				// The first and last occurrence are at the same place, so the message appears once
				// although opening failed twice.
				EXPECT_EQ(said.find(message), said.rfind(message)) << said;
				EXPECT_FALSE(Platform::RenderLoopbackAudio(nullptr, 0));
			}
			// This successful opening ends the silent stretch, so the second round of the loop
			// must bring the message again.
			ScopedAudioOutput output(ourLoopbackOutput);
			ASSERT_TRUE(BASS_Init(-1, ourRate, 0, nullptr, nullptr));
			EXPECT_TRUE(BASS_Free());
		}
	}
}
