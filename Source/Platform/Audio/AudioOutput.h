#pragma once

#include <string>

namespace Platform
{
	// Which output BASS_Init opens.
	struct AudioOutputChoice
	{
		// OpenAL Soft's loopback device, which mixes only when asked to (RenderLoopbackAudio), so
		// that the sound can be measured frame by frame.
		bool loopback = false;
		// A device by name in place of the system's default one; empty for the default.
		std::string deviceName;
	};

	// Applies to the next BASS_Init; the system's default device until changed.
	void SetAudioOutput(const AudioOutputChoice& aChoice);

	// Mixes the next aFrameCount frames of an open loopback output into interleaved stereo floats at
	// the frequency given to BASS_Init. False, writing nothing, when no loopback output is open.
	bool RenderLoopbackAudio(float* aStereoFrames, int aFrameCount);
}
