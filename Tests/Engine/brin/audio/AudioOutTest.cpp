/*
 * Checks the audio output by what BASS really mixes: sounds are written to a temporary folder,
 * loaded and played through AudioOut, and the rendered mix is measured. The loopback tests share a
 * fixture that sets up the output before AudioOut opens it. Two further tests make the opening
 * fail and compare the text on the error stream. LoadSample reports failure as -1, whereas
 * FindSample answers 0 for a path it does not hold.
 */
#include <gtest/gtest.h>

#include "AudioTesting.h"
#include "Engine/brin/audio/AudioOut.h"
#include "TemporaryFolder.h"

#include <memory>
#include <string>

namespace
{
	// Put into a channel variable before a call, so that a call which leaves the variable alone
	// can be told from one which writes a handle.
	constexpr HCHANNEL ourUntouched = 0xdeadbeef;

	// An audio output on the loopback device, with test sounds in a temporary folder.
	class AudioOutTest : public testing::Test
	{
	protected:
		AudioOutTest() : myOutput(ourLoopbackOutput), myAudio(std::make_unique<Vesk::AudioOut>())
		{
		}

		std::string WriteSound(const std::string& aName, const ToneSpec& aTone = { { 0.5f }, 44100, 1.0 })
		{
			return WriteTone(myFolder.GetPath() / aName, aTone).string();
		}

		// Level of the left channel once the channels started before have settled.
		static double MeasureLeft()
		{
			// Leaves out the first 2000 of the 5000 rendered and takes the level of the rest.
			return Rms(RenderMix(5000).left, 2000, 5000);
		}

		// Members are built in this order and destroyed in reverse: the output must be chosen
		// before AudioOut opens a device, and must outlast it.
		ScopedAudioOutput myOutput;
		TemporaryFolder myFolder;
		std::unique_ptr<Vesk::AudioOut> myAudio;
	};

	TEST_F(AudioOutTest, LoadsEachPathOnceAndKeepsTheFirstLoopFlag)
	{
		const std::string path = WriteSound("music.wav");
		EXPECT_EQ(myAudio->FindSample(path), 0u);

		const int sample = myAudio->LoadSample(path, true);
		ASSERT_GT(sample, 0);
		EXPECT_EQ(myAudio->FindSample(path), static_cast<HSAMPLE>(sample));
		EXPECT_EQ(myAudio->LoadSample(path, false), sample);
		// The length is in bytes: 44100 samples for the one second, two bytes each, make 88200.
		EXPECT_EQ(myAudio->GetSampleInfo(sample).length, 44100u * 2);

		HCHANNEL channel = 0;
		ASSERT_TRUE(myAudio->PlaySample(sample, &channel, 1.0f));
		// With a mask of 0 BASS_ChannelFlags changes nothing and returns the current flags. The
		// loop flag is still set although the second load asked for none.
		EXPECT_EQ(BASS_ChannelFlags(channel, 0, 0) & BASS_SAMPLE_LOOP, BASS_SAMPLE_LOOP);

		const std::string oneShot = WriteSound("hit.wav");
		const int other = myAudio->LoadSample(oneShot, false);
		EXPECT_GT(other, 0);
		EXPECT_NE(other, sample);
		ASSERT_TRUE(myAudio->PlaySample(other, &channel, 1.0f));
		EXPECT_EQ(BASS_ChannelFlags(channel, 0, 0) & BASS_SAMPLE_LOOP, 0u);
	}

	TEST_F(AudioOutTest, FailedLoadIsNotCachedSoALaterLoadTriesAgain)
	{
		const std::string path = (myFolder.GetPath() / "late.wav").string();
		EXPECT_EQ(myAudio->LoadSample(path, false), -1);
		EXPECT_EQ(myAudio->FindSample(path), 0u);

		WriteSound("late.wav");
		EXPECT_GT(myAudio->LoadSample(path, false), 0);
	}

	TEST_F(AudioOutTest, PlayedChannelIsHeardAndFollowsVolumeAndPan)
	{
		const int sample = myAudio->LoadSample(WriteSound("tone.wav"), false);
		HCHANNEL channel = ourUntouched;
		ASSERT_TRUE(myAudio->PlaySample(sample, &channel, 1.0f));
		ASSERT_NE(channel, ourUntouched);
		const double full = MeasureLeft();
		ASSERT_GT(full, 0.1);

		HCHANNEL quarter = 0;
		// The first channel would otherwise still sound and add to the level measured for the
		// quarter.
		BASS_ChannelStop(channel);
		ASSERT_TRUE(myAudio->PlaySample(sample, &quarter, 0.25f));
		// A quarter of the amplitude is 20 * log10(0.25) = -12.04 dB.
		EXPECT_NEAR(Decibels(MeasureLeft() / full), -12.04, 0.05);

		myAudio->SetVolume(&quarter, 1.0f);
		myAudio->SetPan(&quarter, -1.0f);
		const StereoMix leftOnly = RenderMix(5000);
		// A centred channel reaches each side weaker than one panned fully to it, so the left side
		// rises above the centred level.
		EXPECT_GT(Rms(leftOnly.left, 2000, 5000), full);
		EXPECT_LT(Rms(leftOnly.right, 2000, 5000), 1e-4);

		myAudio->SetVolume(&quarter, 0.0f);
		// This render is thrown away to let the volume change settle; the next one is measured.
		RenderMix(2000);
		EXPECT_LT(Rms(RenderMix(2000).left), 1e-4);
	}

	// A sample that did not load (-1) or is none (0) plays nothing, and neither does a looping
	// sample whose eight channels are busy: each says so and leaves the caller's channel alone.
	TEST_F(AudioOutTest, PlaySampleReportsEveryFailedStartAsFailure)
	{
		// Looping channels do not end by themselves, so the eight started below stay busy.
		const int looping = myAudio->LoadSample(WriteSound("loop.wav"), true);
		for (int started = 0; started < 8; ++started)
		{
			HCHANNEL channel = 0;
			ASSERT_TRUE(myAudio->PlaySample(looping, &channel, 1.0f));
		}
		const struct
		{
			const char* name;
			int sample;
		} cases[] = { { "no sample", 0 }, { "failed load", -1 }, { "every channel busy", looping } };
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			HCHANNEL channel = ourUntouched;
			EXPECT_FALSE(myAudio->PlaySample(testCase.sample, &channel, 1.0f));
			EXPECT_EQ(channel, ourUntouched);
		}
	}

	TEST_F(AudioOutTest, DestructionFreesTheSamplesAndTheDevice)
	{
		const int sample = myAudio->LoadSample(WriteSound("tone.wav"), false);
		ASSERT_GT(sample, 0);
		// Destroyed early, which is why the fixture holds it by pointer; the checks below need it
		// gone.
		myAudio.reset();

		BASS_SAMPLE info{};
		EXPECT_FALSE(BASS_SampleGetInfo(static_cast<HSAMPLE>(sample), &info));
		// BASS_Init fails on a device that is still open, so success shows that the destructor
		// released it.
		EXPECT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr)) << "the device is free again";
		BASS_Free();
	}

	TEST(AudioOutWithoutDeviceTest, RunsSilentWithoutFailing)
	{
		ScopedAudioOutput output(ourMissingOutput);
		TemporaryFolder folder;
		const std::string path = WriteTone(folder.GetPath() / "tone.wav", {}).string();
		// Capturing starts before AudioOut is built and ends after the inner scope has destroyed
		// it, so messages from both ends are caught.
		testing::internal::CaptureStderr();
		{
			Vesk::AudioOut audio;
			EXPECT_EQ(audio.LoadSample(path, false), -1);
			HCHANNEL channel = ourUntouched;
			EXPECT_FALSE(audio.PlaySample(-1, &channel, 1.0f));
			EXPECT_EQ(channel, ourUntouched);
			EXPECT_EQ(audio.GetSampleInfo(-1).length, 0u);
			audio.SetVolume(&channel, 0.5f);
		}
		// The audio layer's own message is the only one.
		const std::string said = testing::internal::GetCapturedStderr();
		EXPECT_EQ(said, "Audio: no output device could be opened, so the game runs silent.\n");
	}

	TEST(AudioOutWithoutDeviceTest, AnOutputThatCannotOpenForAnotherReasonIsReportedWithItsCode)
	{
		ScopedAudioOutput output(ourLoopbackOutput);
		// Opens the device ahead of AudioOut, whose own BASS_Init then fails with code 14, already
		// initialised.
		ASSERT_TRUE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
		testing::internal::CaptureStderr();
		{
			Vesk::AudioOut audio;
		}
		const std::string said = testing::internal::GetCapturedStderr();
		// BASS_Free succeeds only while the device is open, so AudioOut did not close an output it
		// had not opened.
		EXPECT_TRUE(BASS_Free()) << "the output that was already open stays open";
		EXPECT_EQ(said, "Audio output: Bass_Init failed with BASS error 14.\n");
	}
}
