/*
 * Hands the output choice and loopback rendering to the one AudioSystem, which holds the state and
 * the lock.
 */
#include "Platform/Audio/AudioOutput.h"

#include "Platform/Audio/AudioSystem.h"

namespace Platform
{
	void SetAudioOutput(const AudioOutputChoice& aChoice)
	{
		AudioSystem::GetInstance().SetOutput(aChoice);
	}

	bool RenderLoopbackAudio(float* aStereoFrames, int aFrameCount)
	{
		return AudioSystem::GetInstance().RenderLoopback(aStereoFrames, aFrameCount);
	}
}
