#pragma once

#include <cstdint>

namespace Platform
{
	// Hands out the audio handles of a run, each only once. None reads as a negative signed 32-bit
	// number: the engine keeps sample handles in an int in which -1 means "none".
	class HandleCounter
	{
	public:
		static constexpr std::uint32_t ourLargestHandle = 0x7fffffff;

		explicit HandleCounter(std::uint32_t aFirst = 1);

		// 0 once every handle up to the largest has been given out.
		std::uint32_t Next();

	private:
		std::uint32_t myNext;
	};
}
