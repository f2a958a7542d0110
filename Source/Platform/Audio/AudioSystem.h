#pragma once

#include "Platform/Audio/AudioDevice.h"
#include "Platform/Audio/AudioOutput.h"
#include "Platform/Audio/AudioSample.h"
#include "Platform/Audio/Bass.h"
#include "Platform/Audio/HandleCounter.h"

#include <memory>
#include <mutex>
#include <unordered_map>

namespace Platform
{
	// What stands behind the BASS-shaped functions: the open output, the loaded samples and the live
	// channels, behind one lock. Operations return BASS error codes.
	class AudioSystem
	{
	public:
		static AudioSystem& GetInstance();

		void SetOutput(const AudioOutputChoice& aChoice);
		bool RenderLoopback(float* aStereoFrames, int aFrameCount);

		int Init(int aDevice, DWORD aFrequency);
		int Free();

		int LoadSample(const char* aPath, DWORD aMax, DWORD aFlags, HSAMPLE& aSample);
		int FreeSample(HSAMPLE aSample);
		int GetSampleInfo(HSAMPLE aSample, BASS_SAMPLE& anInfo);
		int GetChannel(HSAMPLE aSample, HCHANNEL& aChannel);

		// Runs anOperation (AudioVoice& -> BASS error code) on the voice of a live channel.
		template <typename TOperation>
		int WithChannel(HCHANNEL aChannel, const TOperation& anOperation)
		{
			std::scoped_lock lock(myMutex);
			const auto channel = myChannels.find(aChannel);
			return channel != myChannels.end() ? anOperation(*channel->second) : GetUnknownHandleError();
		}

	private:
		AudioSystem() = default;

		bool IsOpen();
		int AddSample(const DecodedSound& aSound, DWORD aMax, DWORD aFlags, HSAMPLE& aSample);
		AudioSample* FindSample(HSAMPLE aSample);
		// Without a device no handle is known, and that is the fault to report.
		int GetUnknownHandleError() const;
		void ForgetChannels(const AudioSample& aSample);
		void SayNoDevice();

		std::mutex myMutex;
		AudioOutputChoice myOutputChoice;
		std::unique_ptr<AudioDevice> myDevice;
		HandleCounter myHandles;
		std::unordered_map<HSAMPLE, std::unique_ptr<AudioSample>> mySamples;
		std::unordered_map<HCHANNEL, AudioVoice*> myChannels;
		bool myToldNoDevice = false;
	};
}
