#pragma once

#include <cstdint>

namespace Vesk
{
	// Bits of EngineCreateParameters::debugFeatures.
	struct DebugFeature
	{
		static constexpr uint32_t PerformanceGraph = 16;
		static constexpr uint32_t FileWatcher = 32;
	};

	// A mask with any of the low nine bits set turns every feature on.
	constexpr bool IsDebugFeatureInMask(uint32_t aMask, uint32_t aFeature)
	{
		return (aMask & 0x1FFu) != 0 || (aMask & aFeature) != 0;
	}
}
