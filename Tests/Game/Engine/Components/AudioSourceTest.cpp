/*
 * Drives audio sources through the real mixer and judges them both by what they report and by the
 * samples that come out. Tests write a tone to disk, hand its path to a source, play it, then
 * measure or render the mix, so the file has to exist before the first Play unless the missing
 * file is the point. Master and category volumes are shared by all sources, which is why they are
 * put back after each case. The last test leaves sound aside and steps a timer that destroys its
 * own object.
 */
#include "../GO System/AudioFixture.h"

#include "Game/Engine/Components/DelayedDestroy.h"

#include <cstring>
#include <new>

namespace
{
	using CommonUtilities::Vector3f;
	using AudioSourceTest = AudioTest;

	// Each source plays at the listener's ears as the listener hears it: both channels are measured
	// against the same tone played straight at full volume with the expected pan.
	TEST_F(AudioSourceTest, IsHeardByDistancePanAreaAndVolumes)
	{
		const std::string sound = WriteSound("tone.wav");
		// Members left out of a case keep these defaults, so each row names only what differs from
		// a full-volume, fully spatial point source. At 3000 of 6000 the expected volume is 1 -
		// 0.5 * 0.5 * 0.8 = 0.8. The same curve would still give 0.2 at 6000, but the edge is
		// expected to be silent. With blend 0.005 the falloff shrinks to about 0.011, so the
		// source is heard even at 10000.
		const struct
		{
			const char* name;
			Vector3f position;
			float blend = 1.0f;
			float master = 1.0f;
			SoundCategory category = SoundCategory::Sound;
			float categoryVolume = 1.0f;
			// With an area, distance counts from the box and not from its centre. The box is 1000
			// wide, so a source at 3000 is 3000 - 500 = 2500 away and expects 0.5, while one at
			// 5600 is 5100 away and expects silence.
			bool area = false;
			float volume;
			float pan = 0.0f;
		} cases[] = {
			{ .name = "at the listener", .position = { 0, 0, 0 }, .volume = 1.0f },
			{ .name = "half the range away", .position = { 0, 0, 3000 }, .volume = 0.8f },
			{ .name = "at the edge of the range", .position = { 0, 0, 6000 }, .volume = 0.0f },
			{ .name = "half the range to the right", .position = { 3000, 0, 0 }, .volume = 0.8f, .pan = 0.5f },
			{ .name = "blend 0.005 far away", .position = { 0, 0, 10000 }, .blend = 0.005f,
				.volume = 1.0f - (10000.0f / 6000.0f) * (10000.0f / 6000.0f) * 0.8f * 0.005f },
			{ .name = "master and sound volumes at half", .position = { 0, 0, 0 }, .master = 0.5f, .categoryVolume = 0.5f,
				.volume = 0.25f },
			{ .name = "music category at half", .position = { 0, 0, 0 }, .category = SoundCategory::Music, .categoryVolume = 0.5f,
				.volume = 0.5f },
			{ .name = "area around the listener", .position = { 400, 0, 300 }, .area = true, .volume = 1.0f },
			{ .name = "area 2500 beyond its box", .position = { 0, 0, 3000 }, .area = true, .volume = 0.5f },
			{ .name = "area beyond the margin", .position = { 0, 0, 5600 }, .area = true, .volume = 0.0f },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			AudioManager::SetMasterVolume(testCase.master);
			AudioManager::SetVolume(testCase.category, testCase.categoryVolume);
			Ptr<AudioSource> source = CreateSource(sound, testCase.position);
			source->SetSpatialBlend(testCase.blend);
			source->SetCategory(testCase.category);
			source->SetArea(testCase.area);
			source->SetAreaSize({ 1000, 1000, 1000 });
			source->Play();
			EXPECT_NEAR(source->GetCurrentVolume(), testCase.volume, 1e-5f);
			const Level heard = MeasureLevel();
			// Cut at once, because a source still sounding would be mixed into the reference
			// measured below.
			source->Stop(true);
			// Restored before the reference is played, which has to be at full volume, and ahead
			// of the early continue so that silent cases restore them too.
			AudioManager::SetMasterVolume(1.0f);
			AudioManager::SetVolume(testCase.category, 1.0f);

			// A silent case has no usable ratio, since the logarithm of zero is not finite, so the
			// summed level is compared with a small bound instead.
			if (testCase.volume == 0.0f)
			{
				EXPECT_LT(heard.left + heard.right, 1e-4);
				continue;
			}
			const Level full = MeasureReference(sound, testCase.pan);
			EXPECT_NEAR(Decibels(heard.left / full.left), Decibels(testCase.volume), 0.05);
			EXPECT_NEAR(Decibels(heard.right / full.right), Decibels(testCase.volume), 0.05);
		}
	}

	// A source that has never played names no channel, so stopping or destroying it leaves
	// whatever else plays alone, whatever its memory held before.
	TEST_F(AudioSourceTest, NeverPlayedSourceStopsNoOtherChannel)
	{
		HCHANNEL other = 0;
		ASSERT_TRUE(AudioManager::PlaySample(AudioManager::LoadSound(WriteSound("other.wav"), false), other, 1.0f));

		alignas(AudioSource) unsigned char storage[sizeof(AudioSource)];
		// Fills the storage with copies of a live channel handle, so a handle member the
		// constructor forgot to set would name the other sound. The bound keeps the last copy
		// inside the storage.
		for (std::size_t offset = 0; offset + sizeof(other) <= sizeof(storage); offset += sizeof(other))
		{
			std::memcpy(storage + offset, &other, sizeof(other));
		}
		// No parentheses after the type: value-initialisation could zero the storage first and
		// hide a member left unset.
		AudioSource* source = new (storage) AudioSource;
		source->Stop(true);
		// Placement new owns no heap memory, so the destructor is called by hand and nothing is
		// deleted.
		source->~AudioSource();

		EXPECT_TRUE(AudioManager::IsChannelPlaying(other));
		AudioManager::StopChannel(other, true);
	}

	// The play result sets the flag, and the channel says when the sound has ended; a load that
	// failed is tried again only once the sound is set anew.
	TEST_F(AudioSourceTest, PlaysOnlyWhatStartedAndRetriesAFailedLoadOnlyWhenSetAgain)
	{
		// Only the path is built here; the file is written later, so the first load fails.
		const std::string sound = (myFolder.GetPath() / "late.wav").string();
		Ptr<AudioSource> source = CreateSource(sound, {});
		testing::internal::CaptureStderr();
		source->Play();
		for (int frame = 0; frame < 5; ++frame)
		{
			Step();
		}
		EXPECT_FALSE(source->IsPlaying());
		// The file now exists under the same path, yet Play must still refuse, because the failed
		// load is remembered until SetSound.
		WriteSound("late.wav", { { 0.5f }, 44100, 0.1 });
		Step();
		source->Play();
		EXPECT_FALSE(source->IsPlaying()) << "the failed load was tried again without a new sound";
		const std::string said = testing::internal::GetCapturedStderr();
		// Comparing the whole captured text also proves that the message came once, not once per
		// frame or per Play.
		EXPECT_EQ(said, "Sound \"" + sound + "\" plays nothing: the file does not exist.\n");

		source->SetSound(sound);
		source->Play();
		EXPECT_TRUE(source->IsPlaying());
		// Renders 0.2 seconds of a 0.1 second sound. No Step runs before the next check, so the
		// end has to be seen from the channel itself.
		RenderMix(SecondsToFrames(0.2));
		EXPECT_FALSE(source->IsPlaying()) << "the sound has ended";
		Step();
		EXPECT_FALSE(source->IsPlaying());
	}

	// Stopped at once the loop is cut; otherwise it plays to the end of the pass under way.
	TEST_F(AudioSourceTest, StopCutsALoopOrLetsItFinishItsPass)
	{
		const std::string sound = WriteSound("loop.wav", { { 0.5f }, 44100, 0.1 });
		const struct
		{
			const char* name;
			bool immediately;
			double heardSeconds;
		} cases[] = { { "immediately", true, 0.0 }, { "at the end of the pass", false, 0.05 } };
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			Ptr<AudioSource> source = CreateSource(sound, {});
			source->SetLoop(true);
			source->Play();
			// Stops halfway through the second pass: 0.15 seconds into a 0.1 second loop leaves
			// 0.05 seconds of that pass to be heard.
			RenderMix(SecondsToFrames(0.15));
			source->Stop(testCase.immediately);
			const AudibleSpan span = FindAudibleSpan(RenderMix(SecondsToFrames(0.3)));
			EXPECT_NEAR(static_cast<double>(span.end), SecondsToFrames(testCase.heardSeconds), 64.0);
			source->GetGameObject()->Destroy();
			Step();
		}
	}

	// The time runs on the scaled clock and is tested before it is counted down.
	TEST_F(AudioSourceTest, DelayedDestroyGoesInTheFirstUpdateThatStartsBelowZero)
	{
		const struct
		{
			const char* name;
			float time;
			float delta;
			// Zero means the object outlives all five updates. With time 0.02 the updates leave
			// about 0.0033, then -0.0133, and the third finds it below zero. Time 0 is not below
			// zero, so it passes the first update and goes in the second.
			int destroyedInUpdate;
		} cases[] = {
			{ "time 0", 0.0f, 1.0f / 60.0f, 2 },
			{ "time 0.02 at 60 frames a second", 0.02f, 1.0f / 60.0f, 3 },
			{ "time 0 while the clock stands", 0.0f, 0.0f, 0 },
		};
		for (const auto& testCase : cases)
		{
			SCOPED_TRACE(testCase.name);
			Ptr<GameObject> object = Create("Timed");
			Ptr<DelayedDestroy> timer = object->AddComponent<DelayedDestroy>();
			timer->SetTime(testCase.time);
			int destroyedIn = 0;
			for (int update = 1; update <= 5 && destroyedIn == 0; ++update)
			{
				// Read before the step, as the timer may be gone after it.
				const float before = timer->GetTimeLeft();
				Step(testCase.delta);
				if (object.Expired())
				{
					destroyedIn = update;
				}
				else
				{
					EXPECT_FLOAT_EQ(timer->GetTimeLeft(), before - testCase.delta);
				}
			}
			EXPECT_EQ(destroyedIn, testCase.destroyedInUpdate);
			if (!object.Expired())
			{
				object->Destroy();
				Step();
			}
		}
	}
}
