#pragma once

#include <AL/al.h>

namespace Platform
{
	// Runs OpenAL calls and tells whether they raised no error, whatever an earlier call left behind.
	template <typename TCalls>
	bool AlCallsSucceed(const TCalls& aCalls)
	{
		alGetError();
		aCalls();
		return alGetError() == AL_NO_ERROR;
	}
}
