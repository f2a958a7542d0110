/*
 * Plays one sound on one channel and keeps that channel's volume and pan in step with the
 * listener. Setters only store values. Play and Update load the sound when the reload flag is up,
 * and both go through ComputeMix, so a sound starts with the mix it would get on a later frame.
 * Update first notices a channel that has ended and then adjusts one that still plays. The
 * one-shot functions are static: they go straight to the audio manager and touch no instance
 * state.
 */
#include "Game/Engine/Components/AudioSource.h"

#include "CommonUtilities/Math/Random.h"
#include "Game/Engine/Components/AudioListener.h"
#include "Game/Engine/Components/Transform.h"

#include <algorithm>
#include <cmath>

namespace
{
	// How far beyond its box an area source is heard, and over how much distance it fades.
	constexpr float ourAreaMargin = 10000.0f;
	constexpr float ourAreaFade = 5000.0f;
	// Below this blend a source is heard at any distance.
	constexpr float ourFlatBlend = 0.01f;
}

AudioSource::~AudioSource()
{
	// With stop-on-destroy off, the channel is left to play on without this object, and nothing
	// here adjusts it any more.
	if (myPlaying && myStopOnDestroy)
	{
		AudioManager::StopChannel(myChannel, true);
	}
}

void AudioSource::Start()
{
	if (myPlayOnStart)
	{
		Play();
	}
}

// A failed load is not tried again until the sound is set anew, and a sound that has ended
// leaves the source idle.
void AudioSource::Update()
{
	if (myReload)
	{
		Load();
	}
	if (myPlaying && !AudioManager::IsChannelPlaying(myChannel))
	{
		myPlaying = false;
	}
	UpdateVolume();
}

void AudioSource::SetSound(const std::string& aPath)
{
	mySound = aPath;
	// Only flagged, so several changes in one frame cost one load. A channel that is already
	// playing is not stopped by this.
	myReload = true;
}

void AudioSource::SetPlayOnStart(bool aPlayOnStart)
{
	myPlayOnStart = aPlayOnStart;
	myReload = true;
}

void AudioSource::SetLoop(bool aLoop)
{
	myLoop = aLoop;
}

void AudioSource::SetVolume(float aVolume)
{
	myVolume = aVolume;
}

void AudioSource::SetSpatialBlend(float aBlend)
{
	mySpatialBlend = aBlend;
}

void AudioSource::SetCategory(SoundCategory aCategory)
{
	myCategory = aCategory;
}

void AudioSource::SetStopOnDestroy(bool aStop)
{
	myStopOnDestroy = aStop;
}

void AudioSource::SetArea(bool anArea)
{
	myArea = anArea;
}

void AudioSource::SetAreaSize(const CommonUtilities::Vector3f& aSize)
{
	myAreaSize = aSize;
}

bool AudioSource::IsPlaying() const
{
	// The flag is cleared only in Update, so the channel is asked as well; a sound that ended
	// since then already counts as over.
	return myPlaying && AudioManager::IsChannelPlaying(myChannel);
}

float AudioSource::GetLength() const
{
	return AudioManager::GetSoundLength(mySample, myChannel);
}

float AudioSource::GetCurrentVolume() const
{
	return myCurrentVolume;
}

void AudioSource::Play()
{
	// Loading here lets SetSound followed by Play in the same frame start the new sound.
	if (myReload)
	{
		Load();
	}
	// A restart cuts off the running channel while myChannel still names it, so one source does
	// not overlap itself.
	if (myPlaying)
	{
		AudioManager::StopChannel(myChannel, true);
	}
	// Worked out before the start, so the first moment of sound already has the right volume. The
	// pan has to wait until there is a channel to set it on.
	const Mix mix = ComputeMix();
	myCurrentVolume = mix.volume;
	myPlaying = AudioManager::PlaySample(mySample, myChannel, mix.volume);
	if (myPlaying)
	{
		AudioManager::SetChannelPan(myChannel, mix.pan);
	}
}

void AudioSource::Stop(bool anImmediately)
{
	AudioManager::StopChannel(myChannel, anImmediately);
	// Cleared at once even when the stop is not immediate: from here on UpdateVolume leaves the
	// channel alone.
	myPlaying = false;
}

void AudioSource::PlayOneShot(const std::string& aPath, const CommonUtilities::Vector3f& aPosition, float aVolume, float aSpatialBlend)
{
	AudioManager::PlaySound(aPath, aPosition, aVolume, aSpatialBlend);
}

void AudioSource::PlayOneShot2D(const std::string& aPath, float aVolume)
{
	PlayOneShot(aPath, {}, aVolume, 0.0f);
}

void AudioSource::PlayRandomOneShot(const std::vector<std::string>& aPaths, const CommonUtilities::Vector3f& aPosition, float aVolume,
	float aSpatialBlend)
{
	CU_ASSERT(!aPaths.empty());
	// The upper bound is the last index, so three paths draw from 0 to 2. An empty list would make
	// it -1, hence the assert.
	const int index = CommonUtilities::RandomInRange(0, static_cast<int>(aPaths.size()) - 1);
	PlayOneShot(aPaths[static_cast<std::size_t>(index)], aPosition, aVolume, aSpatialBlend);
}

void AudioSource::Load()
{
	mySample = AudioManager::LoadSound(mySound, myLoop);
	myReload = false;
}

AudioSource::Mix AudioSource::ComputeMix()
{
	AudioListener* listener = AudioListener::GetListener();
	if (listener == nullptr)
	{
		return { myVolume, 0.0f };
	}
	const CommonUtilities::Vector3f ears = listener->GetWorldPosition();
	const CommonUtilities::Vector3f source = GetTransform()->GetWorldPosition();
	const float scale = AudioManager::GetVolume(myCategory) * AudioManager::GetMasterVolume();
	if (myArea)
	{
		// An area source has no direction, so its pan stays centred; blend and listener range play
		// no part.
		return { ComputeAreaVolume(ears, source, scale), 0.0f };
	}
	const float range = listener->GetRange();
	const float distance = (source - ears).Length();
	if (mySpatialBlend >= ourFlatBlend && distance >= range)
	{
		return { 0.0f, 0.0f };
	}
	const float reach = distance / range;
	// The loss grows with the square of the distance. With volume, blend and attenuation all 1,
	// half the range gives 1 - 0.25 = 0.75 before the category and master scale. A blend of 0
	// removes the distance altogether.
	const float volume = std::clamp(myVolume - reach * reach * listener->GetAttenuation() * mySpatialBlend, 0.0f, 1.0f) * scale;
	// Pan follows the world x axis, whichever way the listener faces: 500 units along x with a
	// range of 1000 and a blend of 1 gives 0.5.
	return { volume, mySpatialBlend * std::clamp((source.x - ears.x) / range, -1.0f, 1.0f) };
}

// Full volume inside the box, fading with the distance to it, and silent beyond the margin.
float AudioSource::ComputeAreaVolume(const CommonUtilities::Vector3f& anEars, const CommonUtilities::Vector3f& aSource, float aScale) const
{
	const float offsets[] = { anEars.x - aSource.x, anEars.y - aSource.y, anEars.z - aSource.z };
	const float sizes[] = { myAreaSize.x, myAreaSize.y, myAreaSize.z };
	float outsideSquared = 0.0f;
	for (int axis = 0; axis < 3; ++axis)
	{
		const float offset = std::fabs(offsets[axis]);
		// The margin is split over both sides. A size of 2000 gives a limit of 6000 from the
		// centre, 5000 beyond the face, which is where a source of volume 1 has just faded to 0.
		if (offset > (sizes[axis] + ourAreaMargin) * 0.5f)
		{
			return 0.0f;
		}
		// An axis on which the listener is within the box adds nothing, so the sum is the squared
		// distance to the nearest point of the box.
		const float outside = std::max(offset - sizes[axis] * 0.5f, 0.0f);
		outsideSquared += outside * outside;
	}
	return std::clamp(myVolume - std::sqrt(outsideSquared) / ourAreaFade, 0.0f, 1.0f) * aScale;
}

void AudioSource::UpdateVolume()
{
	if (!myPlaying)
	{
		return;
	}
	const Mix mix = ComputeMix();
	myCurrentVolume = mix.volume;
	// Without a listener the channel keeps the volume and pan it has.
	if (AudioListener::GetListener() != nullptr && mySample > 0)
	{
		AudioManager::SetChannelPan(myChannel, mix.pan);
		AudioManager::SetChannelVolume(myChannel, mix.volume);
	}
}
