/*
 * Exposes the audio system through plain BASS-style functions that take handles. Each call checks
 * the arguments AudioSystem does not, passes the rest on, and turns the resulting error code into
 * a return value while recording it for the calling thread. Channel calls go through WithChannel,
 * so their work on the voice runs under the system's lock, and such a lambda must not call back
 * into the system.
 */
#include "Platform/Audio/Bass.h"

#include "Platform/Audio/AudioSystem.h"

#include <cmath>

namespace
{
	using Platform::AudioSystem;
	using Platform::AudioVoice;

	constexpr DWORD ourFailedFlags = static_cast<DWORD>(-1);
	constexpr QWORD ourFailedBytes = static_cast<QWORD>(-1);
	constexpr double ourFailedSeconds = -1.0;

	// One per thread, so a call on another thread cannot replace the error before it is read.
	thread_local int ourLastError = BASS_OK;

	// Records the outcome of a call for BASS_ErrorGetCode and tells whether it succeeded.
	bool Finish(int anError)
	{
		ourLastError = anError;
		return anError == BASS_OK;
	}

	BOOL FinishBool(int anError)
	{
		return Finish(anError) ? TRUE : FALSE;
	}

	AudioSystem& System()
	{
		return AudioSystem::GetInstance();
	}

	// A value read from a live channel, or aFailed.
	template <typename TValue, typename TRead>
	TValue ReadChannel(DWORD aChannel, TValue aFailed, const TRead& aRead)
	{
		// Stays at aFailed when the channel is not live, because the lambda then never runs.
		TValue value = aFailed;
		Finish(System().WithChannel(aChannel, [&](AudioVoice& aVoice) {
			value = aRead(aVoice);
			return BASS_OK;
		}));
		return value;
	}
}

BOOL BASS_Init(int aDevice, DWORD aFrequency, DWORD, void*, const void*)
{
	return FinishBool(System().Init(aDevice, aFrequency));
}

BOOL BASS_Free()
{
	return FinishBool(System().Free());
}

int BASS_ErrorGetCode()
{
	// Reading the code does not go through Finish, so it can be asked for repeatedly.
	return ourLastError;
}

HSAMPLE BASS_SampleLoad(BOOL aMemory, const void* aFile, QWORD anOffset, DWORD aLength, DWORD aMax, DWORD aFlags)
{
	// Only whole files by path are supported, so aFile can be read as a path below. A null path is
	// refused by LoadSample.
	if (aMemory != FALSE || anOffset != 0 || aLength != 0)
	{
		Finish(BASS_ERROR_NOTAVAIL);
		return 0;
	}
	HSAMPLE sample = 0;
	return Finish(System().LoadSample(static_cast<const char*>(aFile), aMax, aFlags, sample)) ? sample : 0;
}

BOOL BASS_SampleFree(HSAMPLE aSample)
{
	return FinishBool(System().FreeSample(aSample));
}

BOOL BASS_SampleGetInfo(HSAMPLE aSample, BASS_SAMPLE* anInfo)
{
	if (anInfo == nullptr)
	{
		return FinishBool(BASS_ERROR_ILLPARAM);
	}
	return FinishBool(System().GetSampleInfo(aSample, *anInfo));
}

HCHANNEL BASS_SampleGetChannel(HSAMPLE aSample, DWORD)
{
	HCHANNEL channel = 0;
	return Finish(System().GetChannel(aSample, channel)) ? channel : 0;
}

BOOL BASS_ChannelPlay(DWORD aChannel, BOOL aRestart)
{
	return FinishBool(System().WithChannel(aChannel, [&](AudioVoice& aVoice) { return aVoice.Play(aRestart != FALSE); }));
}

BOOL BASS_ChannelStop(DWORD aChannel)
{
	return FinishBool(System().WithChannel(aChannel, [](AudioVoice& aVoice) {
		aVoice.Stop();
		return BASS_OK;
	}));
}

DWORD BASS_ChannelIsActive(DWORD aChannel)
{
	// A dead handle also reads as stopped; only the recorded error tells it from a live channel
	// that has stopped.
	return ReadChannel(aChannel, BASS_ACTIVE_STOPPED, [](AudioVoice& aVoice) { return aVoice.GetActivity(); });
}

BOOL BASS_ChannelSetAttribute(DWORD aChannel, DWORD anAttribute, float aValue)
{
	return FinishBool(System().WithChannel(aChannel, [&](AudioVoice& aVoice) { return aVoice.SetAttribute(anAttribute, aValue); }));
}

DWORD BASS_ChannelFlags(DWORD aChannel, DWORD aFlags, DWORD aMask)
{
	// The failure value has all 32 bits set, so compare against it before testing single flags.
	return ReadChannel(aChannel, ourFailedFlags, [&](AudioVoice& aVoice) { return aVoice.Flags(aFlags, aMask); });
}

QWORD BASS_ChannelGetPosition(DWORD aChannel, DWORD aMode)
{
	if (aMode != BASS_POS_BYTE)
	{
		Finish(BASS_ERROR_NOTAVAIL);
		return ourFailedBytes;
	}
	return ReadChannel(aChannel, ourFailedBytes, [](AudioVoice& aVoice) { return aVoice.GetPosition(); });
}

BOOL BASS_ChannelSetPosition(DWORD aChannel, QWORD aPosition, DWORD aMode)
{
	if (aMode != BASS_POS_BYTE)
	{
		return FinishBool(BASS_ERROR_NOTAVAIL);
	}
	return FinishBool(System().WithChannel(aChannel, [&](AudioVoice& aVoice) { return aVoice.SetPosition(aPosition); }));
}

double BASS_ChannelBytes2Seconds(DWORD aChannel, QWORD aPosition)
{
	// The format comes from the channel's voice, so even this plain conversion needs a live
	// channel.
	return ReadChannel(aChannel, ourFailedSeconds,
		[&](AudioVoice& aVoice) { return aVoice.GetFormat().pcm.BytesToSeconds(aPosition); });
}

QWORD BASS_ChannelSeconds2Bytes(DWORD aChannel, double aPosition)
{
	// Written as a negated comparison so that NaN is refused along with negative times.
	if (!(aPosition >= 0.0) || std::isinf(aPosition))
	{
		Finish(BASS_ERROR_ILLPARAM);
		return ourFailedBytes;
	}
	// For 44100 Hz stereo, 0.5 seconds is 22050 frames of 4 bytes, or 88200 bytes.
	return ReadChannel(aChannel, ourFailedBytes,
		[&](AudioVoice& aVoice) { return aVoice.GetFormat().pcm.SecondsToBytes(aPosition); });
}
