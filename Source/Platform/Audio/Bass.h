#pragma once

#include "Platform/System/WinDef.h"

// Sample playback in the shape of the BASS audio library, mixed by OpenAL Soft from sounds decoded
// whole by libsndfile. Names and numbers are BASS's, so the audio code reads as it would on Windows.
//
// Handles are 32-bit, 0 is failure, and every sample and channel handle of a run is new: a handle
// whose channel was stopped and replaced, or whose sample was freed, fails with BASS_ERROR_HANDLE
// and changes nothing. Handles stay below 2^31, so they also read as positive signed integers.
// Sounds are held as 16-bit samples whatever the 8-bit flags ask; byte lengths and positions count
// in that format.

using QWORD = std::uint64_t;
using HSAMPLE = DWORD;
using HCHANNEL = DWORD;

constexpr int BASS_OK = 0;
constexpr int BASS_ERROR_MEM = 1;
constexpr int BASS_ERROR_FILEOPEN = 2;
constexpr int BASS_ERROR_DRIVER = 3;
constexpr int BASS_ERROR_HANDLE = 5;
constexpr int BASS_ERROR_FORMAT = 6;
constexpr int BASS_ERROR_POSITION = 7;
constexpr int BASS_ERROR_INIT = 8;
constexpr int BASS_ERROR_ALREADY = 14;
constexpr int BASS_ERROR_NOCHAN = 18;
constexpr int BASS_ERROR_ILLTYPE = 19;
constexpr int BASS_ERROR_ILLPARAM = 20;
constexpr int BASS_ERROR_DEVICE = 23;
constexpr int BASS_ERROR_NOTAVAIL = 37;
constexpr int BASS_ERROR_FILEFORM = 41;

constexpr DWORD BASS_DEVICE_8BITS = 1;

constexpr DWORD BASS_SAMPLE_8BITS = 1;
constexpr DWORD BASS_SAMPLE_LOOP = 4;
// When every channel of the sample is busy, a new channel replaces the one with the lowest position.
constexpr DWORD BASS_SAMPLE_OVER_POS = 0x20000;

constexpr DWORD BASS_ATTRIB_VOL = 2;
constexpr DWORD BASS_ATTRIB_PAN = 3;

constexpr DWORD BASS_POS_BYTE = 0;

constexpr DWORD BASS_ACTIVE_STOPPED = 0;
constexpr DWORD BASS_ACTIVE_PLAYING = 1;
constexpr DWORD BASS_ACTIVE_PAUSED = 3;

struct BASS_SAMPLE
{
	DWORD freq;
	float volume;
	float pan;
	DWORD flags;
	DWORD length;
	DWORD max;
	DWORD origres;
	DWORD chans;
	DWORD mingap;
	DWORD mode3d;
	float mindist;
	float maxdist;
	DWORD iangle;
	DWORD oangle;
	float outvol;
	DWORD vam;
	DWORD priority;
};

// Device -1 is the default output (see Platform/Audio/AudioOutput.h for the others); the flags
// and the window are accepted and ignored. Without an output device this fails with
// BASS_ERROR_DRIVER and says on the console that the game runs silent, once until a device opens.
BOOL BASS_Init(int aDevice, DWORD aFrequency, DWORD aFlags, void* aWindow, const void* aClassId);
// Frees every sample and channel, then the device.
BOOL BASS_Free();
// The error of the calling thread's last call, BASS_OK after a success.
int BASS_ErrorGetCode();

// Decodes a whole WAV or MP3 file (aFile is a narrow path; offset and length 0, not from memory).
// aMax channels can play it at once.
HSAMPLE BASS_SampleLoad(BOOL aMemory, const void* aFile, QWORD anOffset, DWORD aLength, DWORD aMax, DWORD aFlags);
BOOL BASS_SampleFree(HSAMPLE aSample);
BOOL BASS_SampleGetInfo(HSAMPLE aSample, BASS_SAMPLE* anInfo);
// A new, stopped channel of the sample at volume 1 and centre pan; aFlags is ignored.
HCHANNEL BASS_SampleGetChannel(HSAMPLE aSample, DWORD aFlags);

BOOL BASS_ChannelPlay(DWORD aChannel, BOOL aRestart);
BOOL BASS_ChannelStop(DWORD aChannel);
DWORD BASS_ChannelIsActive(DWORD aChannel);
// Volume 0 to 1; pan -1 (left) to 1 (right) places a mono sound and leaves a stereo one as it is.
BOOL BASS_ChannelSetAttribute(DWORD aChannel, DWORD anAttribute, float aValue);
// Sets the flags in aMask to their value in aFlags (only BASS_SAMPLE_LOOP changes) and returns the
// channel's flags, or -1. A cleared loop flag lets the sound end at the end of its current pass.
DWORD BASS_ChannelFlags(DWORD aChannel, DWORD aFlags, DWORD aMask);
// Positions count bytes of the decoded sound and restart at 0 with every pass of a loop.
QWORD BASS_ChannelGetPosition(DWORD aChannel, DWORD aMode);
BOOL BASS_ChannelSetPosition(DWORD aChannel, QWORD aPosition, DWORD aMode);
// -1 on failure.
double BASS_ChannelBytes2Seconds(DWORD aChannel, QWORD aPosition);
// Whole frames; -1 on failure.
QWORD BASS_ChannelSeconds2Bytes(DWORD aChannel, double aPosition);
