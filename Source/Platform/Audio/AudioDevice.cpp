#define AL_ALEXT_PROTOTYPES
#include "Platform/Audio/AudioDevice.h"

#include <AL/al.h>
#include <AL/alext.h>

#include <vector>

namespace Platform
{
	namespace
	{
		// Every sample keeps up to eight sources of its own; OpenAL Soft's default limit of 256
		// would run out with a few dozen busy samples.
		constexpr ALCint ourSourcesOfEachKind = 1024;

		std::vector<ALCint> MakeAttributes(bool aLoopback, int aFrequency)
		{
			// Pan is a plain left-right placement, as on the design's platform, never a
			// head-related rendering.
			std::vector<ALCint> attributes = { ALC_FREQUENCY, aFrequency, ALC_HRTF_SOFT, ALC_FALSE, ALC_MONO_SOURCES,
				ourSourcesOfEachKind, ALC_STEREO_SOURCES, ourSourcesOfEachKind };
			if (aLoopback)
			{
				// Measured output must be the mix itself, unlimited.
				attributes.insert(attributes.end(), { ALC_FORMAT_CHANNELS_SOFT, ALC_STEREO_SOFT, ALC_FORMAT_TYPE_SOFT,
					ALC_FLOAT_SOFT, ALC_OUTPUT_LIMITER_SOFT, ALC_FALSE });
			}
			attributes.push_back(0);
			return attributes;
		}

		ALCdevice* OpenDevice(const AudioOutputChoice& aChoice)
		{
			const ALCchar* name = aChoice.deviceName.empty() ? nullptr : aChoice.deviceName.c_str();
			return aChoice.loopback ? alcLoopbackOpenDeviceSOFT(name) : alcOpenDevice(name);
		}
	}

	std::unique_ptr<AudioDevice> AudioDevice::Open(const AudioOutputChoice& aChoice, int aFrequency)
	{
		ALCdevice* device = OpenDevice(aChoice);
		if (device == nullptr)
		{
			return nullptr;
		}
		const std::vector<ALCint> attributes = MakeAttributes(aChoice.loopback, aFrequency);
		ALCcontext* context = alcCreateContext(device, attributes.data());
		if (context == nullptr || alcMakeContextCurrent(context) != ALC_TRUE)
		{
			if (context != nullptr)
			{
				alcDestroyContext(context);
			}
			alcCloseDevice(device);
			return nullptr;
		}
		// Volume and pan are all there is to placing a sound: no attenuation by distance.
		alDistanceModel(AL_NONE);
		return std::unique_ptr<AudioDevice>(new AudioDevice(device, context, aChoice.loopback));
	}

	AudioDevice::AudioDevice(ALCdevice* aDevice, ALCcontext* aContext, bool aLoopback)
		: myDevice(aDevice), myContext(aContext), myLoopback(aLoopback)
	{
	}

	AudioDevice::~AudioDevice()
	{
		alcMakeContextCurrent(nullptr);
		alcDestroyContext(myContext);
		alcCloseDevice(myDevice);
	}

	bool AudioDevice::Render(float* aStereoFrames, int aFrameCount)
	{
		if (!myLoopback)
		{
			return false;
		}
		alcRenderSamplesSOFT(myDevice, aStereoFrames, aFrameCount);
		return true;
	}
}
