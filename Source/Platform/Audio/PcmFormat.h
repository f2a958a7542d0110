#pragma once

#include <cstdint>

namespace Platform
{
	// The layout of a decoded sound: interleaved signed 16-bit samples, which is what positions and
	// lengths in bytes count.
	struct PcmFormat
	{
		int frequency = 0;
		int channels = 0;

		std::uint64_t GetBytesPerFrame() const;
		double BytesToSeconds(std::uint64_t aBytes) const;
		// Whole frames, rounded down.
		std::uint64_t SecondsToBytes(double aSeconds) const;
	};
}
