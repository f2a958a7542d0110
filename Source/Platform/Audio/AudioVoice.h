#pragma once

#include "Platform/Audio/Bass.h"
#include "Platform/Audio/SampleFormat.h"

#include <AL/al.h>

namespace Platform
{
	// One of a sample's playback slots: an OpenAL source on the sample's buffer, lent to one channel
	// handle at a time. Operations return BASS error codes.
	class AudioVoice
	{
	public:
		// Takes the source, which already plays the sample's buffer.
		AudioVoice(ALuint aSource, const SampleFormat& aFormat);
		~AudioVoice();
		AudioVoice(const AudioVoice&) = delete;
		AudioVoice& operator=(const AudioVoice&) = delete;

		// Lends the voice to a new channel: stopped, at the start, at volume 1 and centre pan, with the
		// sample's loop flag.
		void Lend(HCHANNEL aChannel);
		HCHANNEL GetChannel() const;
		// A voice is free again once its channel stopped; one lent but not yet started is busy.
		bool IsBusy() const;

		const SampleFormat& GetFormat() const;
		int Play(bool aRestart);
		void Stop();
		DWORD GetActivity() const;
		int SetAttribute(DWORD anAttribute, float aValue);
		DWORD Flags(DWORD aFlags, DWORD aMask);
		QWORD GetPosition() const;
		int SetPosition(QWORD aPosition);

	private:
		ALint GetState() const;
		void SetPan(float aPan);

		ALuint mySource;
		SampleFormat myFormat;
		HCHANNEL myChannel = 0;
	};
}
