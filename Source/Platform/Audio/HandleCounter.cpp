/*
 * Counts handles upwards and stays at 0 once exhausted, without wrapping round.
 */
#include "Platform/Audio/HandleCounter.h"

namespace Platform
{
	HandleCounter::HandleCounter(std::uint32_t aFirst) : myNext(aFirst)
	{
	}

	std::uint32_t HandleCounter::Next()
	{
		if (myNext == 0 || myNext > ourLargestHandle)
		{
			return 0;
		}
		return myNext++;
	}
}
