#pragma once

#include "Platform/Audio/AudioVoice.h"
#include "Platform/Audio/Bass.h"
#include "Platform/Audio/SampleFormat.h"
#include "Platform/Audio/SoundFile.h"

#include <AL/al.h>

#include <memory>
#include <vector>

namespace Platform
{
	// A decoded sound in an OpenAL buffer, with the voices that play it: at most its maximum at once.
	class AudioSample
	{
	public:
		// Null with the error in anError when the sound does not fit a buffer.
		static std::unique_ptr<AudioSample> Create(const DecodedSound& aSound, DWORD aMax, DWORD aFlags, int& anError);

		~AudioSample();
		AudioSample(const AudioSample&) = delete;
		AudioSample& operator=(const AudioSample&) = delete;

		BASS_SAMPLE GetInfo() const;
		// The voice for a new channel: a free one, else a new one while fewer than the maximum exist,
		// else with BASS_SAMPLE_OVER_POS the busy one with the lowest position, stopped. Null with the
		// error in anError when there is none.
		AudioVoice* FindVoice(int& anError);
		const std::vector<std::unique_ptr<AudioVoice>>& GetVoices() const;

	private:
		AudioSample(ALuint aBuffer, const SampleFormat& aFormat, DWORD aMax);

		AudioVoice* FindFreeVoice() const;
		AudioVoice* AddVoice();
		AudioVoice* FindLowestPosition() const;

		ALuint myBuffer;
		SampleFormat myFormat;
		DWORD myMax;
		std::vector<std::unique_ptr<AudioVoice>> myVoices;
	};
}
