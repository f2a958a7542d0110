/*
 * Keeps the open device, the loaded samples and the live channels, and maps handles to them under
 * one mutex. Init opens the device, LoadSample adds a sample, and GetChannel lends one of its
 * voices to a new handle. Samples own their voices while the channel map only points at them, so
 * channels must be dropped before the sample that owns their voices. The private helpers
 * FindSample, GetUnknownHandleError, ForgetChannels and SayNoDevice expect the caller to hold the
 * lock.
 */
#include "Platform/Audio/AudioSystem.h"

#include "Platform/Audio/SoundFile.h"

#include <climits>
#include <iostream>

namespace Platform
{
	namespace
	{
		constexpr int ourDefaultDevice = -1;
		constexpr DWORD ourMostChannelsPerSample = 65535;
	}

	AudioSystem& AudioSystem::GetInstance()
	{
		// Never destroyed, so that a BASS call made while statics are torn down still finds it.
		static AudioSystem* instance = new AudioSystem();
		return *instance;
	}

	void AudioSystem::SetOutput(const AudioOutputChoice& aChoice)
	{
		std::scoped_lock lock(myMutex);
		myOutputChoice = aChoice;
	}

	bool AudioSystem::RenderLoopback(float* aStereoFrames, int aFrameCount)
	{
		std::scoped_lock lock(myMutex);
		// A negative frame count is refused here, before it can reach OpenAL.
		return myDevice != nullptr && aFrameCount >= 0 && myDevice->Render(aStereoFrames, aFrameCount);
	}

	int AudioSystem::Init(int aDevice, DWORD aFrequency)
	{
		std::scoped_lock lock(myMutex);
		if (myDevice != nullptr)
		{
			return BASS_ERROR_ALREADY;
		}
		if (aDevice != ourDefaultDevice)
		{
			return BASS_ERROR_DEVICE;
		}
		// The device takes its frequency as an int, so larger values are refused before the cast.
		if (aFrequency == 0 || aFrequency > static_cast<DWORD>(INT_MAX))
		{
			return BASS_ERROR_ILLPARAM;
		}
		// The stored choice is read only here, so changing it leaves an open device as it is.
		myDevice = AudioDevice::Open(myOutputChoice, static_cast<int>(aFrequency));
		if (myDevice == nullptr)
		{
			SayNoDevice();
			return BASS_ERROR_DRIVER;
		}
		// A device that opens ends the silence: should a later one fail, that is news again.
		myToldNoDevice = false;
		return BASS_OK;
	}

	int AudioSystem::Free()
	{
		std::scoped_lock lock(myMutex);
		if (myDevice == nullptr)
		{
			return BASS_ERROR_INIT;
		}
		// The order matters: channels point into the samples, and the samples delete their sources
		// and buffers through the context that the device closes.
		myChannels.clear();
		mySamples.clear();
		myDevice.reset();
		return BASS_OK;
	}

	int AudioSystem::LoadSample(const char* aPath, DWORD aMax, DWORD aFlags, HSAMPLE& aSample)
	{
		if (aPath == nullptr || aMax == 0 || aMax > ourMostChannelsPerSample)
		{
			return BASS_ERROR_ILLPARAM;
		}
		// Without a device a load fails before the long decode, which runs without the lock.
		if (!IsOpen())
		{
			return BASS_ERROR_INIT;
		}
		DecodedSound sound;
		if (const int error = DecodeSoundFile(aPath, sound); error != BASS_OK)
		{
			return error;
		}
		// The lock was free during the decode, so AddSample checks again that a device is open.
		return AddSample(sound, aMax, aFlags, aSample);
	}

	int AudioSystem::FreeSample(HSAMPLE aSample)
	{
		std::scoped_lock lock(myMutex);
		AudioSample* sample = FindSample(aSample);
		if (sample == nullptr)
		{
			return GetUnknownHandleError();
		}
		// Must come before the erase, which destroys the voices these channels point to.
		ForgetChannels(*sample);
		mySamples.erase(aSample);
		return BASS_OK;
	}

	int AudioSystem::GetSampleInfo(HSAMPLE aSample, BASS_SAMPLE& anInfo)
	{
		std::scoped_lock lock(myMutex);
		const AudioSample* sample = FindSample(aSample);
		if (sample == nullptr)
		{
			return GetUnknownHandleError();
		}
		anInfo = sample->GetInfo();
		return BASS_OK;
	}

	int AudioSystem::GetChannel(HSAMPLE aSample, HCHANNEL& aChannel)
	{
		std::scoped_lock lock(myMutex);
		AudioSample* sample = FindSample(aSample);
		if (sample == nullptr)
		{
			return GetUnknownHandleError();
		}
		// Taken before a voice is looked for, so running out of handles never stops a sound. If no
		// voice is found, the number is simply skipped.
		const HCHANNEL handle = myHandles.Next();
		if (handle == 0)
		{
			return BASS_ERROR_NOCHAN;
		}
		int error = BASS_OK;
		AudioVoice* voice = sample->FindVoice(error);
		if (voice == nullptr)
		{
			return error;
		}
		// The channel that had the voice is gone: its handle now fails instead of reaching the new one.
		myChannels.erase(voice->GetChannel());
		// Lend overwrites the voice's handle, so the old channel has to be erased first.
		voice->Lend(handle);
		myChannels.emplace(handle, voice);
		aChannel = handle;
		return BASS_OK;
	}

	// Takes the lock itself, and the mutex is not recursive, so a method already holding it must
	// not call this.
	bool AudioSystem::IsOpen()
	{
		std::scoped_lock lock(myMutex);
		return myDevice != nullptr;
	}

	int AudioSystem::AddSample(const DecodedSound& aSound, DWORD aMax, DWORD aFlags, HSAMPLE& aSample)
	{
		std::scoped_lock lock(myMutex);
		if (myDevice == nullptr)
		{
			return BASS_ERROR_INIT;
		}
		int error = BASS_OK;
		std::unique_ptr<AudioSample> sample = AudioSample::Create(aSound, aMax, aFlags, error);
		if (sample == nullptr)
		{
			return error;
		}
		// Samples and channels draw from the same counter, so no number is ever both.
		const HSAMPLE handle = myHandles.Next();
		if (handle == 0)
		{
			return BASS_ERROR_MEM;
		}
		mySamples.emplace(handle, std::move(sample));
		aSample = handle;
		return BASS_OK;
	}

	AudioSample* AudioSystem::FindSample(HSAMPLE aSample)
	{
		const auto sample = mySamples.find(aSample);
		return sample != mySamples.end() ? sample->second.get() : nullptr;
	}

	int AudioSystem::GetUnknownHandleError() const
	{
		return myDevice == nullptr ? BASS_ERROR_INIT : BASS_ERROR_HANDLE;
	}

	void AudioSystem::ForgetChannels(const AudioSample& aSample)
	{
		// A voice keeps its handle after it stops, so finished channels are removed as well.
		for (const std::unique_ptr<AudioVoice>& voice : aSample.GetVoices())
		{
			myChannels.erase(voice->GetChannel());
		}
	}

	void AudioSystem::SayNoDevice()
	{
		if (!myToldNoDevice)
		{
			std::cerr << "Audio: no output device could be opened, so the game runs silent.\n";
			myToldNoDevice = true;
		}
	}
}
