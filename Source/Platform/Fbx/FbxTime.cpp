/*
 * Converts between ticks, frames and seconds through a table of frame rates indexed by mode, so
 * its entries must keep the order of EMode.
 */
#include "Platform/Fbx/FbxTime.h"

#include <algorithm>
#include <array>
#include <cmath>

namespace
{
	constexpr std::array<double, FbxTime::eModesCount> FrameRates{ 30.0, 120.0, 100.0, 60.0, 50.0, 48.0, 30.0, 30.0,
		29.97002617, 29.97002617, 25.0, 24.0, 1000.0, 23.976, 30.0, 96.0, 72.0, 59.94, 119.88 };

	std::int64_t ClampToTicks(double aValue)
	{
		// Just below the 64-bit maximum of about 9.22e18, because casting a double outside the
		// range is undefined.
		constexpr double limit = 9.0e18;
		return std::isnan(aValue) ? 0 : static_cast<std::int64_t>(std::clamp(aValue, -limit, limit));
	}
}

void FbxTime::SetFrame(std::int64_t aFrame, EMode aMode)
{
	// Frame 1 at 24 frames per second lands on tick 46186158000 / 24 = 1924423250.
	myTicks = ClampToTicks(std::round(static_cast<double>(aFrame) * static_cast<double>(TicksPerSecond) / GetFrameRate(aMode)));
}

std::int64_t FbxTime::GetFrameCount(EMode aMode) const
{
	// The small bias keeps a time made by SetFrame on its own frame despite rounding.
	return ClampToTicks(std::floor(static_cast<double>(myTicks) * GetFrameRate(aMode) / static_cast<double>(TicksPerSecond) + 1e-6));
}

double FbxTime::GetSecondDouble() const
{
	return static_cast<double>(myTicks) / static_cast<double>(TicksPerSecond);
}

double FbxTime::GetFrameRate(EMode aMode)
{
	return aMode >= 0 && aMode < eModesCount ? FrameRates[static_cast<std::size_t>(aMode)] : FrameRates[0];
}

FbxTime::EMode FbxTime::FindMode(double aFramesPerSecond)
{
	// Starts after the default mode, so 30 finds eFrames30; the lowest match wins, so 29.97 finds
	// eNTSCDropFrame.
	for (int mode = eFrames120; mode < eModesCount; ++mode)
	{
		if (mode != eCustom && std::abs(FrameRates[static_cast<std::size_t>(mode)] - aFramesPerSecond) < 1e-3)
		{
			return static_cast<EMode>(mode);
		}
	}
	return eCustom;
}
