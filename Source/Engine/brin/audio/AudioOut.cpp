#include "Engine/brin/audio/AudioOut.h"

#include "Platform/System/Assert.h"

#include <climits>
#include <iostream>

namespace Vesk
{
	namespace
	{
		constexpr DWORD ourChannelsPerSample = 8;
		constexpr DWORD ourOneShotFlags = BASS_SAMPLE_8BITS | BASS_SAMPLE_OVER_POS;
		constexpr int ourFailedLoad = -1;

		void Report(const char* aTag)
		{
			std::cerr << "Audio output: " << aTag << " failed with BASS error " << BASS_ErrorGetCode() << ".\n";
		}
	}

	AudioOut::AudioOut()
	{
		myInitialised = BASS_Init(-1, 44100, BASS_DEVICE_8BITS, nullptr, nullptr) != FALSE;
		// Without a device the audio layer has already said that the game runs silent.
		if (!myInitialised && BASS_ErrorGetCode() != BASS_ERROR_DRIVER)
		{
			Report("Bass_Init");
		}
	}

	AudioOut::~AudioOut()
	{
		for (const Sample& sample : mySampleCache)
		{
			BASS_SampleFree(sample.handle);
		}
		if (myInitialised)
		{
			BASS_Free();
		}
		mySampleCache.clear();
	}

	HSAMPLE AudioOut::FindSample(const std::string& aPath) const
	{
		for (const Sample& sample : mySampleCache)
		{
			if (sample.path == aPath)
			{
				return sample.handle;
			}
		}
		return 0;
	}

	int AudioOut::LoadSample(const std::string& aPath, bool aLoop)
	{
		HSAMPLE handle = FindSample(aPath);
		if (handle == 0)
		{
			handle = BASS_SampleLoad(FALSE, aPath.c_str(), 0, 0, ourChannelsPerSample, aLoop ? BASS_SAMPLE_LOOP : ourOneShotFlags);
			if (handle == 0)
			{
				return ourFailedLoad;
			}
			mySampleCache.push_back({ aPath, handle });
		}
		// A larger handle would read as negative, or as the failed load, in the int returned here.
		CU_ASSERT(handle <= static_cast<HSAMPLE>(INT_MAX) && "Sample handles must read as positive");
		return static_cast<int>(handle);
	}

	BASS_SAMPLE AudioOut::GetSampleInfo(const int& aSample) const
	{
		BASS_SAMPLE info{};
		BASS_SampleGetInfo(static_cast<HSAMPLE>(aSample), &info);
		return info;
	}

	// A failed start is reported and returns false whatever the error code says, so that the caller
	// never takes a channel that does not play for one that does.
	bool AudioOut::PlaySample(int aSample, HCHANNEL* aChannel, float aVolume)
	{
		CU_ASSERT(aChannel != nullptr);
		if (aSample <= 0)
		{
			return false;
		}
		const HCHANNEL channel = BASS_SampleGetChannel(static_cast<HSAMPLE>(aSample), 0);
		if (channel == 0)
		{
			Report("BASS_SampleGetChannel");
			return false;
		}
		BASS_ChannelSetAttribute(channel, BASS_ATTRIB_VOL, aVolume);
		*aChannel = channel;
		if (BASS_ChannelPlay(channel, FALSE) == FALSE)
		{
			Report("BASS_ChannelPlay");
			return false;
		}
		return true;
	}

	void AudioOut::SetVolume(HCHANNEL* aChannel, float aVolume)
	{
		CU_ASSERT(aChannel != nullptr);
		BASS_ChannelSetAttribute(*aChannel, BASS_ATTRIB_VOL, aVolume);
	}

	void AudioOut::SetPan(HCHANNEL* aChannel, float aPan)
	{
		CU_ASSERT(aChannel != nullptr);
		BASS_ChannelSetAttribute(*aChannel, BASS_ATTRIB_PAN, aPan);
	}
}
