/*
 * Turns sound requests into BASS channels. One-shots with a spatial blend gather in a queue per
 * path, and Update merges each queue into at most one source, whereas the others get their own
 * object at once. Music is a request too: PlayMusic only notes it, and the next Update switches
 * tracks, keeps the loop window and sets the volume. Both kinds share one cache of loaded samples.
 */
#include "Game/Engine/GO System/AudioManager.h"

#include "Engine/brin/settings/AssetPaths.h"
#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/AudioSource.h"
#include "Game/Engine/Components/DelayedDestroy.h"
#include "Game/Engine/Components/Transform.h"
#include "Game/Engine/GO System/GameObjectManager.h"
#include "Platform/System/Assert.h"

#include <iostream>
#include <limits>
#include <optional>

namespace
{
	constexpr float ourOneShotLinger = 0.1f;
	const std::string ourOneShotPrefix = "OneShot ";
}

AudioManager* AudioManager::ourInstance = nullptr;

AudioManager::AudioManager()
{
	CU_ASSERT(ourInstance == nullptr);
	ourInstance = this;
}

AudioManager::~AudioManager()
{
	if (myMusicState == MusicState::Playing)
	{
		StopChannel(myMusicChannel, true);
	}
	ourInstance = nullptr;
}

AudioManager* AudioManager::GetInstance()
{
	CU_ASSERT(ourInstance != nullptr);
	return ourInstance;
}

AudioManager& AudioManager::Get()
{
	return *GetInstance();
}

// The asset resolver's fallback is a texture, so a missing sound is looked up without it and
// reported under its own name. Without an output device every load fails, which the device's own
// message has already said.
int AudioManager::LoadSound(const std::string& aPath, bool aLoop)
{
	AudioManager& manager = Get();
	const auto loaded = manager.myLoadedSounds.find(aPath);
	// The path alone is the key, so aLoop counts only when a path is first loaded.
	if (loaded != manager.myLoadedSounds.end())
	{
		return loaded->second;
	}
	const std::optional<std::string> file = Vesk::FindAssetPath(aPath);
	if (!file)
	{
		// Failures are not cached: the next call tries again, and only the message is held back.
		manager.ReportOnce(aPath, "the file does not exist");
		return -1;
	}
	const int sample = manager.myAudioOut.LoadSample(*file, aLoop);
	if (sample < 0)
	{
		// Read straight after the failed load, since another BASS call would replace the code.
		const int error = BASS_ErrorGetCode();
		if (error != BASS_ERROR_INIT)
		{
			manager.ReportOnce(aPath, "it cannot be decoded (BASS error " + std::to_string(error) + ")");
		}
		return -1;
	}
	manager.myLoadedSounds.emplace(aPath, sample);
	return sample;
}

void AudioManager::ReportOnce(const std::string& aPath, const std::string& aReason)
{
	// The insert tells whether the path is new, so a path is reported once even if it later fails
	// for another reason.
	if (myReportedSounds.insert(aPath).second)
	{
		std::cerr << "Sound \"" << aPath << "\" plays nothing: " << aReason << ".\n";
	}
}

bool AudioManager::PlaySample(int aSample, HCHANNEL& aChannel, float aVolume)
{
	return Get().myAudioOut.PlaySample(aSample, &aChannel, aVolume);
}

void AudioManager::SetChannelPan(HCHANNEL aChannel, float aPan)
{
	Get().myAudioOut.SetPan(&aChannel, aPan);
}

void AudioManager::SetChannelVolume(HCHANNEL aChannel, float aVolume)
{
	Get().myAudioOut.SetVolume(&aChannel, aVolume);
}

// Needs no manager: sources stop their channels when destroyed, which may be after the manager.
void AudioManager::StopChannel(HCHANNEL aChannel, bool anImmediately)
{
	if (anImmediately)
	{
		BASS_ChannelStop(aChannel);
	}
	else
	{
		// The mask picks the loop flag and the zero clears it, leaving the channel's other flags
		// as they are.
		BASS_ChannelFlags(aChannel, 0, BASS_SAMPLE_LOOP);
	}
}

bool AudioManager::IsChannelPlaying(HCHANNEL aChannel)
{
	return BASS_ChannelIsActive(aChannel) == BASS_ACTIVE_PLAYING;
}

float AudioManager::GetSoundLength(int aSample, HCHANNEL aChannel)
{
	const double seconds = BASS_ChannelBytes2Seconds(aChannel, Get().myAudioOut.GetSampleInfo(aSample).length);
	return seconds > 0.0 ? static_cast<float>(seconds) : 0.0f;
}

float AudioManager::GetVolume(SoundCategory aCategory)
{
	// The enumerator is the index, so a new category needs a larger myCategoryVolumes.
	return Get().myCategoryVolumes[static_cast<int>(aCategory)];
}

void AudioManager::SetVolume(SoundCategory aCategory, float aValue)
{
	Get().myCategoryVolumes[static_cast<int>(aCategory)] = aValue;
}

float AudioManager::GetMasterVolume()
{
	return Get().myMasterVolume;
}

void AudioManager::SetMasterVolume(float aValue)
{
	Get().myMasterVolume = aValue;
}

void AudioManager::PlayMusic(const std::string& aPath, float aVolume, double aLoopStart, double aLoopEnd)
{
	AudioManager& manager = Get();
	// A failed load stores -1, which UpdateMusic takes as no request, so the current track plays
	// on, though with the volume and loop window given here. Of several calls before an Update,
	// the last one counts.
	manager.myPendingMusic = LoadSound(aPath, true);
	manager.myMusicVolumeOverride = aVolume;
	manager.myLoopStart = aLoopStart;
	manager.myLoopEnd = aLoopEnd;
}

bool AudioManager::IsMusicPlaying()
{
	return Get().myMusicState != MusicState::None;
}

void AudioManager::PlaySound(const std::string& aPath, const CommonUtilities::Vector3f& aPosition, float aVolume, float aSpatialBlend)
{
	AudioManager& manager = Get();
	if (manager.myRequestListener)
	{
		manager.myRequestListener({ aPath, aPosition, aVolume, aSpatialBlend });
	}
	if (aSpatialBlend > 0.0f)
	{
		manager.myOneShotQueue[aPath].push_back({ aPosition, aVolume, aSpatialBlend });
		return;
	}
	Ptr<GameObject> object = GameObjectManager::CreateGameObject(ourOneShotPrefix + aPath, {}, {});
	Ptr<AudioSource> source = object->AddComponent<AudioSource>();
	source->SetSound(aPath);
	source->SetVolume(aVolume);
	source->SetSpatialBlend(aSpatialBlend);
	source->SetStopOnDestroy(false);
	source->Play();
}

void AudioManager::SetRequestListener(const std::function<void(const SoundRequest&)>& aListener)
{
	myRequestListener = aListener;
}

void AudioManager::Update()
{
	for (const auto& [name, queue] : myOneShotQueue)
	{
		PlayQueuedSound(name, queue);
	}
	// Sounds out of reach are dropped too, not kept for the next frame.
	myOneShotQueue.clear();
	UpdateMusic();
}

// Many plays of one sound in a frame become one sound at their mean; the more there are, the
// nearer to the listener they must be to count.
void AudioManager::PlayQueuedSound(const std::string& aName, const std::vector<QueuedSound>& aQueue)
{
	AudioListener* listener = AudioListener::GetListener();
	// The whole queue divides the range, and it is never empty, since PlaySound makes an entry
	// only by adding to it. With a range of 30 and three plays the reach is 10: at distances 4, 8
	// and 20 the first two count, and volumes 0.4 and 0.8 give one sound at 0.6.
	const float reach = listener != nullptr ? listener->GetRange() / static_cast<float>(aQueue.size())
		: std::numeric_limits<float>::infinity();
	const CommonUtilities::Vector3f ears = listener != nullptr ? listener->GetWorldPosition() : CommonUtilities::Vector3f();

	QueuedSound mean{ {}, 0.0f, 0.0f };
	int count = 0;
	for (const QueuedSound& sound : aQueue)
	{
		if (listener == nullptr || (sound.position - ears).Length() < reach)
		{
			mean.position += sound.position;
			mean.volume += sound.volume;
			mean.spatialBlend += sound.spatialBlend;
			++count;
		}
	}
	// No play was near enough, and the share below would divide by zero.
	if (count == 0)
	{
		return;
	}
	const float share = 1.0f / static_cast<float>(count);
	Ptr<GameObject> object = GameObjectManager::CreateGameObject(ourOneShotPrefix + aName, mean.position * share, {});
	Ptr<AudioSource> source = object->AddComponent<AudioSource>();
	source->SetSound(aName);
	source->SetVolume(mean.volume * share);
	source->SetSpatialBlend(mean.spatialBlend * share);
	source->SetStopOnDestroy(false);
	source->Play();
	object->AddComponent<DelayedDestroy>()->SetTime(source->GetLength() + ourOneShotLinger);
}

float AudioManager::GetMusicVolume() const
{
	// An override replaces the whole product. Without one, a master of 0.5 and a music volume of
	// 0.8 give 0.5 * 0.8 * 0.7 = 0.28.
	if (myMusicVolumeOverride >= 0.0f)
	{
		return myMusicVolumeOverride;
	}
	return myMasterVolume * myCategoryVolumes[static_cast<int>(SoundCategory::Music)] * myMusicScale;
}

// A track that fails to start leaves the music stopped, so that the next request tries again.
void AudioManager::UpdateMusic()
{
	const float volume = GetMusicVolume();
	// Asking for the track that already plays does not restart it; it only brings a new volume and
	// loop window.
	if (myPendingMusic >= 0 && myPendingMusic != myCurrentMusic)
	{
		if (myMusicState == MusicState::Playing)
		{
			StopChannel(myMusicChannel, true);
			myMusicState = MusicState::None;
			myCurrentMusic = -1;
		}
		if (PlaySample(myPendingMusic, myMusicChannel, volume))
		{
			myCurrentMusic = myPendingMusic;
			myMusicState = MusicState::Playing;
		}
	}
	// Dropped even when the start failed, so there is no retry every frame.
	myPendingMusic = -1;
	if (myMusicState != MusicState::Playing)
	{
		return;
	}
	// Checked once per Update, so the track may run slightly past the end before it jumps: with a
	// window from 12 to 48 seconds, a position of 48.01 goes back to 12.
	if (myLoopStart >= 0.0 && myLoopEnd >= 0.0
		&& BASS_ChannelBytes2Seconds(myMusicChannel, BASS_ChannelGetPosition(myMusicChannel, BASS_POS_BYTE)) > myLoopEnd)
	{
		BASS_ChannelSetPosition(myMusicChannel, BASS_ChannelSeconds2Bytes(myMusicChannel, myLoopStart), BASS_POS_BYTE);
	}
	// Set on every Update, so changed volumes reach the playing track.
	SetChannelVolume(myMusicChannel, volume);
}
