/*
 * Drives the audio manager through its static calls and judges the outcome by what can be
 * observed: rendered sound, created objects, BASS error codes and text on stderr. A test typically
 * issues requests, lets a frame run so that the manager's update acts on them, then renders a
 * stretch of the mix and measures it. Loudness is compared in decibels with the same sound played
 * straight on a channel, so the tone's own amplitude cancels out. Rendering moves the audio on
 * while stepping moves game time, so tests that depend on duration must do both.
 */
#include <gtest/gtest.h>

#include "AudioFixture.h"

#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Engine/Components/Transform.h"

#include <fstream>

namespace
{
	// The game owns its audio output through the audio manager for as long as the manager lives,
	// and starts and runs its frames the same whether or not there is a device to play on.
	TEST(AudioManagerTest, HoldsTheAudioOutputWhileItLives)
	{
		const struct
		{
			const char* name;
			Platform::AudioOutputChoice output;
			int initWhileAlive;
		} cases[] = {
			{ "with a device", ourLoopbackOutput, BASS_ERROR_ALREADY },
			{ "without a device", ourMissingOutput, BASS_ERROR_DRIVER },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			// Declared before the manager, because the manager opens its output on construction
			// and needs the choice in place by then.
			ScopedAudioOutput output(testCase.output);
			{
				AudioManager manager;
				EXPECT_EQ(AudioManager::GetInstance(), &manager);
				manager.Update();
				// A second initialisation is only a probe. It fails in both cases, and the error
				// code tells them apart: already initialised when the manager holds a device, a
				// driver error when there is none to open.
				EXPECT_FALSE(BASS_Init(-1, 44100, 0, nullptr, nullptr));
				EXPECT_EQ(BASS_ErrorGetCode(), testCase.initWhileAlive);
			}
			// The inner block has ended the manager's life, so BASS must have nothing left to
			// free.
			EXPECT_FALSE(BASS_Free()) << "the manager closed its output";
			EXPECT_EQ(BASS_ErrorGetCode(), BASS_ERROR_INIT);
		}
	}
}

namespace
{
	using CommonUtilities::Vector3f;
	using AudioManagerBehaviourTest = AudioTest;

	TEST_F(AudioManagerBehaviourTest, MusicFollowsTheMasterAndMusicVolumesUnlessOverridden)
	{
		const std::string track = WriteSound("music.wav");
		const Level full = MeasureReference(track, 0.0f);
		const struct
		{
			const char* name;
			float master;
			float music;
			// A negative override leaves the sliders in charge: 0.7 × master × music, so 0.7 × 0.5
			// × 1.0 = 0.35. An override of zero or more is meant to replace the whole product,
			// hence 0.9 in the last row rather than 0.175.
			float overrideVolume;
			float volume;
		} cases[] = {
			{ "default volumes", 1.0f, 1.0f, -1.0f, 0.7f },
			{ "music slider at half", 1.0f, 0.5f, -1.0f, 0.35f },
			{ "master at half", 0.5f, 1.0f, -1.0f, 0.35f },
			{ "override", 0.5f, 0.5f, 0.9f, 0.9f },
		};
		AudioManager::PlayMusic(track);
		Step();
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			AudioManager::SetMasterVolume(testCase.master);
			AudioManager::SetVolume(SoundCategory::Music, testCase.music);
			AudioManager::PlayMusic(track, testCase.overrideVolume);
			Step();
			EXPECT_NEAR(Decibels(MeasureLevel().left / full.left), Decibels(testCase.volume), 0.05);
		}
	}

	// A 0.5 s track, heard for its first 0.4 s, played in frames of 0.05 s.
	TEST_F(AudioManagerBehaviourTest, LoopWindowJumpsBackBeforeTheTrackFallsSilent)
	{
		// The silent last 0.1 s is the detector: it is heard as a gap only if playback runs past
		// 0.4 s.
		const std::string track = WriteToneThenSilence(myFolder.GetPath() / "music.wav", { { 0.5f }, 44100, 0.4 }, 0.5).string();
		const struct
		{
			const char* name;
			double loopStart;
			double loopEnd;
			bool silentFrame;
		} cases[] = {
			{ "window 0.1 to 0.3 s", 0.1, 0.3, false },
			{ "whole track", -1.0, -1.0, true },
			{ "one bound only", 0.1, -1.0, true },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			// Another track goes in between because asking for the track already playing does not
			// restart it. Each case thus begins at the track's start with its own loop bounds.
			AudioManager::PlayMusic(WriteSound("other.wav"));
			Step();
			AudioManager::PlayMusic(track, -1.0f, testCase.loopStart, testCase.loopEnd);
			Step();
			bool silentFrame = false;
			// Thirty frames of 0.05 s cover 1.5 s, three passes of the whole track, and a 0.1 s
			// gap has room for one entirely silent frame. With the window, even a jump one frame
			// late, at 0.35 s, still comes before the silence.
			for (int frame = 0; frame < 30; ++frame)
			{
				// Once a silent frame is found the right side is skipped, so no more audio is
				// rendered; the result is settled by then.
				silentFrame = silentFrame || Rms(RenderMix(SecondsToFrames(0.05)).left) < 1e-3;
				Step();
			}
			EXPECT_EQ(silentFrame, testCase.silentFrame);
		}
	}

	// Track A is heard for 0.2 s of every 0.4 s; B is quieter throughout.
	TEST_F(AudioManagerBehaviourTest, NewTrackReplacesTheOldAndTheSameTrackIsNotRestarted)
	{
		const std::string trackA = WriteToneThenSilence(myFolder.GetPath() / "a.wav", { { 0.5f }, 44100, 0.2 }, 0.4).string();
		const std::string trackB = WriteSound("b.wav", { { 0.25f }, 44100, 1.0 });
		AudioManager::PlayMusic(trackA);
		Step();
		EXPECT_TRUE(AudioManager::IsMusicPlaying());
		RenderMix(SecondsToFrames(0.1));

		AudioManager::PlayMusic(trackA);
		Step();
		// Track A was 0.1 s into its 0.2 s tone, so 0.1 s of sound is left. A restart would fill
		// all 0.15 s rendered here and put the end there instead.
		const AudibleSpan rest = FindAudibleSpan(RenderMix(SecondsToFrames(0.15)));
		EXPECT_NEAR(static_cast<double>(rest.end), SecondsToFrames(0.1), 64.0) << "the track went on where it was";

		const Level onlyB = MeasureReference(trackB, 0.0f);
		AudioManager::PlayMusic(trackB);
		Step();
		RenderMix(SecondsToFrames(0.3));
		EXPECT_NEAR(Decibels(MeasureLevel().left / onlyB.left), Decibels(0.7), 0.05) << "B alone, at the music volume";
	}

	// A start that fails leaves the music stopped, so that the next request starts it.
	TEST_F(AudioManagerBehaviourTest, FailedMusicStartIsNotPlayingAndTheNextRequestRetries)
	{
		const std::string missing = (myFolder.GetPath() / "late.wav").string();
		const std::string busy = WriteSound("busy.wav");
		testing::internal::CaptureStderr();
		AudioManager::PlayMusic(missing);
		Step();
		EXPECT_FALSE(AudioManager::IsMusicPlaying()) << "missing track";
		WriteSound("late.wav");
		// Same path as the failed request, so this also shows that one failed load does not bar
		// the path for good.
		AudioManager::PlayMusic(missing);
		Step();
		EXPECT_TRUE(AudioManager::IsMusicPlaying()) << "the track written since";
		testing::internal::GetCapturedStderr();

		// Eight channels of a looping sample, all taken: the track loads but cannot start.
		std::vector<HCHANNEL> taken(8, 0);
		for (HCHANNEL& channel : taken)
		{
			ASSERT_TRUE(AudioManager::PlaySample(AudioManager::LoadSound(busy, true), channel, 0.0f));
		}
		AudioManager::PlayMusic(busy);
		Step();
		// The track from the previous step was playing until now, so this also requires that a
		// failed start does not leave the old music running.
		EXPECT_FALSE(AudioManager::IsMusicPlaying()) << "every channel busy";
		AudioManager::StopChannel(taken.front(), true);
		AudioManager::PlayMusic(busy);
		Step();
		EXPECT_TRUE(AudioManager::IsMusicPlaying()) << "a channel free again";
	}

	// Range 6000 over four plays: only those nearer than 1500 count.
	TEST_F(AudioManagerBehaviourTest, QueuedPlaysOfOneSoundMergeIntoOneAtTheirMean)
	{
		const std::string sound = WriteSound("hit.wav", { { 0.5f }, 44100, 0.25 });
		const int objectsBefore = GameObjectManager::GetGameObjectCount();
		AudioManager::PlaySound(sound, { 1000, 0, 0 }, 0.6f, 1.0f);
		// About 1414 from the listener, so it counts; the next play, at exactly 1500, does not.
		// The two that remain average to position (0, 0, 500), volume (0.6 + 1.0) / 2 and blend
		// (1.0 + 0.5) / 2.
		AudioManager::PlaySound(sound, { -1000, 0, 1000 }, 1.0f, 0.5f);
		AudioManager::PlaySound(sound, { 0, 0, 1500 }, 1.0f, 1.0f);
		AudioManager::PlaySound(sound, { 3000, 0, 0 }, 1.0f, 1.0f);
		// Only the manager is updated, not the objects, so the merged object's countdown is still
		// untouched when it is read below: 0.25 s of sound plus 0.1 s.
		myAudio.Update();

		ASSERT_EQ(GameObjectManager::GetGameObjectCount(), objectsBefore + 1);
		Ptr<GameObject> merged = GameObjectManager::Find("OneShot " + sound);
		ASSERT_FALSE(merged.Expired());
		EXPECT_EQ(merged->GetTransform()->GetWorldPosition(), Vector3f(0, 0, 500));
		Ptr<AudioSource> source = merged->GetComponent<AudioSource>();
		EXPECT_TRUE(source->IsPlaying());
		const float reach = 500.0f / 6000.0f;
		// Works out as 0.8 - 0.00694 × 0.8 × 0.75, about 0.7958.
		EXPECT_NEAR(source->GetCurrentVolume(), 0.8f - reach * reach * 0.8f * 0.75f, 1e-6f) << "mean volume 0.8, mean blend 0.75";
		EXPECT_NEAR(merged->GetComponent<DelayedDestroy>()->GetTimeLeft(), 0.35f, 1e-4f);

		myAudio.Update();
		EXPECT_EQ(GameObjectManager::GetGameObjectCount(), objectsBefore + 1) << "the queue lives one frame";

		// The mean of these four is (500, 500, 0), only about 707 away, so the distance test has
		// to be made on each play before averaging.
		AudioManager::PlaySound(sound, { 2000, 0, 0 }, 1.0f, 1.0f);
		AudioManager::PlaySound(sound, { 0, 2000, 0 }, 1.0f, 1.0f);
		AudioManager::PlaySound(sound, { 0, 0, 2000 }, 1.0f, 1.0f);
		AudioManager::PlaySound(sound, { 0, 0, -2000 }, 1.0f, 1.0f);
		myAudio.Update();
		EXPECT_EQ(GameObjectManager::GetGameObjectCount(), objectsBefore + 1) << "none near enough";
	}

	TEST_F(AudioManagerBehaviourTest, TwoDimensionalPlayStartsAtOnceAtFullVolumeAndItsObjectStays)
	{
		const std::string sound = WriteSound("gate.wav", { { 0.5f }, 44100, 0.2 });
		const Level full = MeasureReference(sound, 0.0f);
		// Blend 0 makes the play two-dimensional, so a position far beyond the listener's range of
		// 6000 costs no volume. No update comes before the measurement: the sound must start
		// within the call.
		AudioManager::PlaySound(sound, { 50000, 0, 0 }, 1.0f, 0.0f);
		EXPECT_NEAR(Decibels(MeasureLevel().left / full.left), 0.0, 0.05);

		RenderMix(SecondsToFrames(0.2));
		// Half a second of game time, well past the 0.2 s sound, so an object due to be removed
		// after its sound would be gone by now.
		for (int frame = 0; frame < 30; ++frame)
		{
			Step();
		}
		Ptr<GameObject> oneShot = GameObjectManager::Find("OneShot " + sound);
		ASSERT_FALSE(oneShot.Expired());
		EXPECT_FALSE(oneShot->GetComponent<AudioSource>()->IsPlaying());
	}

	// Every play of a sound that cannot load is silent and creates an idle source; the path is
	// named once, also for a file that exists but is no sound.
	TEST_F(AudioManagerBehaviourTest, SoundThatCannotLoadIsReportedOnceUnderItsOwnPath)
	{
		const struct
		{
			const char* name;
			std::string file;
			bool write;
			const char* reason;
		} cases[] = {
			{ "missing", "missing.wav", false, "the file does not exist" },
			{ "not a sound", "text.wav", true, "it cannot be decoded (BASS error 41)" },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			const std::string path = (myFolder.GetPath() / testCase.file).string();
			if (testCase.write)
			{
				std::ofstream(path) << "not a sound";
			}
			testing::internal::CaptureStderr();
			for (int frame = 0; frame < 10; ++frame)
			{
				// One positioned and one two-dimensional play in each of ten frames makes twenty
				// failures over both paths, yet a single line is expected on stderr.
				AudioManager::PlaySound(path, { 100, 0, 0 }, 1.0f, 1.0f);
				AudioManager::PlaySound(path, {}, 1.0f, 0.0f);
				Step();
			}
			EXPECT_EQ(testing::internal::GetCapturedStderr(), "Sound \"" + path + "\" plays nothing: " + testCase.reason + ".\n");
			EXPECT_FALSE(GameObjectManager::Find("OneShot " + path)->GetComponent<AudioSource>()->IsPlaying());
			EXPECT_LT(Rms(RenderMix(2000).left), 1e-4);
		}
	}

	TEST(AudioManagerWithoutDeviceTest, RunsSilentWithNothingMoreToSay)
	{
		// The shared fixture always uses the loopback output, so this test builds the same
		// surroundings by hand, with the output choice first.
		ScopedAudioOutput output(ourMissingOutput);
		TemporaryFolder folder;
		const std::string sound = WriteTone(folder.GetPath() / "tone.wav", {}).string();
		Debugger debugger;
		GameObjectManager objects;
		Vesk::Time time;
		testing::internal::CaptureStderr();
		AudioManager manager;
		// The constructor's message is collected separately, and before the next capture begins,
		// since gtest allows one stderr capture at a time. Whatever the frames print then stands
		// alone and must be empty.
		const std::string opened = testing::internal::GetCapturedStderr();

		testing::internal::CaptureStderr();
		GameObjectManager::CreateGameObject("Listener", {}, {})->AddComponent<AudioListener>();
		AudioManager::PlayMusic(sound);
		for (int frame = 0; frame < 5; ++frame)
		{
			AudioManager::PlaySound(sound, { 100, 0, 0 }, 1.0f, 1.0f);
			AudioManager::PlaySound(sound, {}, 1.0f, 0.0f);
			Vesk::Time::Update(1.0f / 60.0f);
			objects.Update();
			objects.DestroyMarked();
			manager.Update();
		}
		EXPECT_EQ(testing::internal::GetCapturedStderr(), "");
		EXPECT_FALSE(AudioManager::IsMusicPlaying());
		EXPECT_EQ(opened, "Audio: no output device could be opened, so the game runs silent.\n")
			<< "the missing device is told once, when the output opens";
	}
}
