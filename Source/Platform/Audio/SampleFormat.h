#pragma once

#include "Platform/Audio/Bass.h"
#include "Platform/Audio/PcmFormat.h"

namespace Platform
{
	// What the channels of a loaded sample need to know of it.
	struct SampleFormat
	{
		PcmFormat pcm;
		DWORD flags = 0;
		QWORD length = 0;
	};
}
