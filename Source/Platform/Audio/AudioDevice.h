#pragma once

#include "Platform/Audio/AudioOutput.h"

#include <AL/alc.h>

#include <memory>

namespace Platform
{
	// An open OpenAL output with its one context, which is current while the device is open.
	class AudioDevice
	{
	public:
		// Null when the device cannot be opened.
		static std::unique_ptr<AudioDevice> Open(const AudioOutputChoice& aChoice, int aFrequency);

		~AudioDevice();
		AudioDevice(const AudioDevice&) = delete;
		AudioDevice& operator=(const AudioDevice&) = delete;

		// Loopback devices only; false otherwise.
		bool Render(float* aStereoFrames, int aFrameCount);

	private:
		AudioDevice(ALCdevice* aDevice, ALCcontext* aContext, bool aLoopback);

		ALCdevice* myDevice;
		ALCcontext* myContext;
		bool myLoopback;
	};
}
