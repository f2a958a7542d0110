#include "Platform/Audio/PcmFormat.h"

#include <cmath>
#include <cstdint>

namespace Platform
{
	namespace
	{
		// A time worked out from a whole number of frames gives that number back, rounding aside.
		constexpr double ourFrameTolerance = 1e-6;
	}

	std::uint64_t PcmFormat::GetBytesPerFrame() const
	{
		return static_cast<std::uint64_t>(channels) * sizeof(std::int16_t);
	}

	double PcmFormat::BytesToSeconds(std::uint64_t aBytes) const
	{
		return static_cast<double>(aBytes) / static_cast<double>(GetBytesPerFrame() * static_cast<std::uint64_t>(frequency));
	}

	std::uint64_t PcmFormat::SecondsToBytes(double aSeconds) const
	{
		return static_cast<std::uint64_t>(std::floor(aSeconds * frequency + ourFrameTolerance)) * GetBytesPerFrame();
	}
}
