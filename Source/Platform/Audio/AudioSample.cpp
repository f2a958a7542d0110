/*
 * Puts a decoded sound into one OpenAL buffer and manages the sources that play it. Voices are
 * made on demand, up to the sample's maximum, and then reused rather than deleted, so a new
 * channel usually costs only a search. Voices are owned here and handed out as raw pointers, which
 * stay valid until the sample is destroyed.
 */
#include "Platform/Audio/AudioSample.h"

#include "Platform/Audio/AlCall.h"

#include <AL/alext.h>

#include <algorithm>
#include <climits>

namespace Platform
{
	std::unique_ptr<AudioSample> AudioSample::Create(const DecodedSound& aSound, DWORD aMax, DWORD aFlags, int& anError)
	{
		// Counts bytes, not samples: one second of stereo at 44100 Hz is 88200 samples, or 176400
		// bytes.
		const QWORD length = aSound.samples.size() * sizeof(std::int16_t);
		// OpenAL takes a buffer's size as an int.
		if (length > INT_MAX)
		{
			anError = BASS_ERROR_MEM;
			return nullptr;
		}
		ALuint buffer = 0;
		const ALenum format = aSound.format.channels == 1 ? AL_FORMAT_MONO16 : AL_FORMAT_STEREO16;
		const bool created = AlCallsSucceed([&] {
			alGenBuffers(1, &buffer);
			alBufferData(buffer, format, aSound.samples.data(), static_cast<ALsizei>(length), aSound.format.frequency);
		});
		if (!created)
		{
			// The buffer may still be 0 here, which OpenAL ignores on deletion.
			alDeleteBuffers(1, &buffer);
			anError = BASS_ERROR_MEM;
			return nullptr;
		}
		// The 8-bit flag is dropped because the sound is held as 16-bit samples whatever was
		// asked.
		const SampleFormat sampleFormat = { aSound.format, aFlags & ~BASS_SAMPLE_8BITS, length };
		return std::unique_ptr<AudioSample>(new AudioSample(buffer, sampleFormat, aMax));
	}

	AudioSample::AudioSample(ALuint aBuffer, const SampleFormat& aFormat, DWORD aMax)
		: myBuffer(aBuffer), myFormat(aFormat), myMax(aMax)
	{
	}

	AudioSample::~AudioSample()
	{
		// A buffer cannot be deleted while sources still play it.
		myVoices.clear();
		alDeleteBuffers(1, &myBuffer);
	}

	BASS_SAMPLE AudioSample::GetInfo() const
	{
		BASS_SAMPLE info{};
		info.freq = static_cast<DWORD>(myFormat.pcm.frequency);
		info.volume = 1.0f;
		info.flags = myFormat.flags;
		info.length = static_cast<DWORD>(myFormat.length);
		info.max = myMax;
		info.chans = static_cast<DWORD>(myFormat.pcm.channels);
		return info;
	}

	AudioVoice* AudioSample::FindVoice(int& anError)
	{
		AudioVoice* voice = FindFreeVoice();
		if (voice == nullptr && myVoices.size() < myMax)
		{
			// Null when OpenAL refuses another source; the call then ends in BASS_ERROR_NOCHAN,
			// without taking over a busy voice.
			voice = AddVoice();
		}
		else if (voice == nullptr && (myFormat.flags & BASS_SAMPLE_OVER_POS) != 0)
		{
			// At least one voice exists here, because AudioSystem refuses a maximum of 0 and this
			// branch needs the maximum reached.
			voice = FindLowestPosition();
			voice->Stop();
		}
		anError = voice != nullptr ? BASS_OK : BASS_ERROR_NOCHAN;
		return voice;
	}

	const std::vector<std::unique_ptr<AudioVoice>>& AudioSample::GetVoices() const
	{
		return myVoices;
	}

	AudioVoice* AudioSample::FindFreeVoice() const
	{
		const auto free = std::find_if(myVoices.begin(), myVoices.end(),
			[](const std::unique_ptr<AudioVoice>& aVoice) { return !aVoice->IsBusy(); });
		return free != myVoices.end() ? free->get() : nullptr;
	}

	AudioVoice* AudioSample::AddVoice()
	{
		ALuint source = 0;
		const bool created = AlCallsSucceed([&] {
			alGenSources(1, &source);
			alSourcei(source, AL_BUFFER, static_cast<ALint>(myBuffer));
			alSourcei(source, AL_SOURCE_RELATIVE, AL_TRUE);
			// Stereo sounds go to the front speakers as recorded, on surround devices too.
			if (myFormat.pcm.channels == 2)
			{
				alSourcei(source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
			}
		});
		if (!created)
		{
			// Unlike a buffer, source 0 is not a valid name to delete, and deleting it would raise
			// an OpenAL error.
			if (source != 0)
			{
				alDeleteSources(1, &source);
			}
			return nullptr;
		}
		myVoices.push_back(std::make_unique<AudioVoice>(source, myFormat));
		return myVoices.back().get();
	}

	AudioVoice* AudioSample::FindLowestPosition() const
	{
		// Of equal positions the first voice in the list wins: 4000, 1200 and 1200 give the second
		// voice.
		const auto lowest = std::min_element(myVoices.begin(), myVoices.end(),
			[](const std::unique_ptr<AudioVoice>& aLeft, const std::unique_ptr<AudioVoice>& aRight) {
				return aLeft->GetPosition() < aRight->GetPosition();
			});
		return lowest->get();
	}
}
