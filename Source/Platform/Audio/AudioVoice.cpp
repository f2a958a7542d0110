/*
 * Drives one OpenAL source for the channel that currently holds it, translating BASS flags,
 * attributes and byte positions into source settings. The source itself keeps the play state, loop
 * setting and position, and they are read back from it when needed; only the channel handle and
 * the sample's format are stored here. Lend resets everything a previous channel may have changed.
 */
#include "Platform/Audio/AudioVoice.h"

#include "Platform/Audio/AlCall.h"

#include <algorithm>
#include <cmath>

namespace Platform
{
	AudioVoice::AudioVoice(ALuint aSource, const SampleFormat& aFormat) : mySource(aSource), myFormat(aFormat)
	{
	}

	AudioVoice::~AudioVoice()
	{
		alDeleteSources(1, &mySource);
	}

	void AudioVoice::Lend(HCHANNEL aChannel)
	{
		// Rewinding leaves the source in its initial state, not the stopped one, so IsBusy holds
		// the voice for this channel before it first plays.
		alSourceRewind(mySource);
		alSourcef(mySource, AL_GAIN, 1.0f);
		SetPan(0.0f);
		alSourcei(mySource, AL_LOOPING, (myFormat.flags & BASS_SAMPLE_LOOP) != 0 ? AL_TRUE : AL_FALSE);
		myChannel = aChannel;
	}

	HCHANNEL AudioVoice::GetChannel() const
	{
		return myChannel;
	}

	bool AudioVoice::IsBusy() const
	{
		return GetState() != AL_STOPPED;
	}

	const SampleFormat& AudioVoice::GetFormat() const
	{
		return myFormat;
	}

	int AudioVoice::Play(bool aRestart)
	{
		const ALint state = GetState();
		// Playing a source that already plays would start it over, so without a restart it is left
		// alone.
		if (state == AL_PLAYING && !aRestart)
		{
			return BASS_OK;
		}
		return AlCallsSucceed([&] {
			if (aRestart)
			{
				// Without the rewind a paused source would resume where it was.
				alSourceRewind(mySource);
			}
			alSourcePlay(mySource);
		}) ? BASS_OK : BASS_ERROR_MEM;
	}

	void AudioVoice::Stop()
	{
		alSourceStop(mySource);
	}

	DWORD AudioVoice::GetActivity() const
	{
		switch (GetState())
		{
		case AL_PLAYING:
			return BASS_ACTIVE_PLAYING;
		case AL_PAUSED:
			return BASS_ACTIVE_PAUSED;
		// Covers a voice lent but not yet started, which is busy for IsBusy yet not active.
		default:
			return BASS_ACTIVE_STOPPED;
		}
	}

	int AudioVoice::SetAttribute(DWORD anAttribute, float aValue)
	{
		if (anAttribute != BASS_ATTRIB_VOL && anAttribute != BASS_ATTRIB_PAN)
		{
			return BASS_ERROR_ILLTYPE;
		}
		// NaN would pass through the clamps below unchanged.
		if (std::isnan(aValue))
		{
			return BASS_ERROR_ILLPARAM;
		}
		if (anAttribute == BASS_ATTRIB_VOL)
		{
			alSourcef(mySource, AL_GAIN, std::clamp(aValue, 0.0f, 1.0f));
		}
		else
		{
			SetPan(std::clamp(aValue, -1.0f, 1.0f));
		}
		return BASS_OK;
	}

	DWORD AudioVoice::Flags(DWORD aFlags, DWORD aMask)
	{
		if ((aMask & BASS_SAMPLE_LOOP) != 0)
		{
			alSourcei(mySource, AL_LOOPING, (aFlags & BASS_SAMPLE_LOOP) != 0 ? AL_TRUE : AL_FALSE);
		}
		// Read back from the source because myFormat holds the loop flag the sample was loaded
		// with, not the channel's current one.
		ALint looping = AL_FALSE;
		alGetSourcei(mySource, AL_LOOPING, &looping);
		return (myFormat.flags & ~BASS_SAMPLE_LOOP) | (looping == AL_TRUE ? BASS_SAMPLE_LOOP : 0);
	}

	QWORD AudioVoice::GetPosition() const
	{
		ALint frame = 0;
		alGetSourcei(mySource, AL_SAMPLE_OFFSET, &frame);
		return static_cast<QWORD>(frame) * myFormat.pcm.GetBytesPerFrame();
	}

	int AudioVoice::SetPosition(QWORD aPosition)
	{
		if (aPosition >= myFormat.length)
		{
			return BASS_ERROR_POSITION;
		}
		// Rounds down to a whole frame: byte 10 of a stereo sound, at 4 bytes a frame, becomes
		// frame 2.
		const auto frame = static_cast<ALint>(aPosition / myFormat.pcm.GetBytesPerFrame());
		return AlCallsSucceed([&] { alSourcei(mySource, AL_SAMPLE_OFFSET, frame); }) ? BASS_OK : BASS_ERROR_POSITION;
	}

	ALint AudioVoice::GetState() const
	{
		ALint state = AL_STOPPED;
		alGetSourcei(mySource, AL_SOURCE_STATE, &state);
		return state;
	}

	// A mono sound is placed on the unit circle in front of the listener, -1 fully left and 1 fully
	// right; a stereo one plays its channels straight to the speakers and is not moved.
	void AudioVoice::SetPan(float aPan)
	{
		if (myFormat.pcm.channels == 1)
		{
			// Pan 0.6 gives the point (0.6, 0, -0.8), at distance 1. The square root needs a pan
			// within -1 to 1, which SetAttribute ensures by clamping.
			alSource3f(mySource, AL_POSITION, aPan, 0.0f, -std::sqrt(1.0f - aPan * aPan));
		}
	}
}
