#pragma once

#include "Platform/Audio/Bass.h"

#include <string>
#include <vector>

namespace Vesk
{
	// The engine's sample player: opens the default output, loads sound files once each and starts
	// and steers their playback channels. The audio manager owns the one instance and is its only
	// caller; calls must not overlap.
	class AudioOut
	{
	public:
		struct Sample
		{
			std::string path;
			HSAMPLE handle;
		};

		// Without an output device the instance still works: loads fail and nothing plays. Any
		// other failure to open the output is reported on the error stream with its code.
		AudioOut();
		virtual ~AudioOut();
		AudioOut(const AudioOut&) = delete;
		AudioOut& operator=(const AudioOut&) = delete;

		// The cached sample loaded from exactly this path, else 0.
		HSAMPLE FindSample(const std::string& aPath) const;
		// The sample of a resolved path, loaded on first use, or -1 when it cannot be loaded (and a
		// later call tries again). A cached sample keeps the loop flag of its first load.
		int LoadSample(const std::string& aPath, bool aLoop);
		// All zero for a sample that is not loaded.
		BASS_SAMPLE GetSampleInfo(const int& aSample) const;
		// Takes a new channel of the sample, writes its handle to aChannel and starts it at the volume.
		// False when it does not play; aChannel is then left as it was unless the start itself failed.
		bool PlaySample(int aSample, HCHANNEL* aChannel, float aVolume);
		void SetVolume(HCHANNEL* aChannel, float aVolume);
		void SetPan(HCHANNEL* aChannel, float aPan);

	private:
		bool myInitialised = false;
		std::vector<Sample> mySampleCache;
	};
}
