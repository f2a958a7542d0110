#pragma once

#include <chrono>

// The frame the game's benchmarks step their scenes by, and the wall time a measured stretch took.
inline constexpr float ourFrame = 1.0f / 60.0f;

inline double SecondsSince(const std::chrono::steady_clock::time_point& aStart)
{
	return std::chrono::duration<double>(std::chrono::steady_clock::now() - aStart).count();
}
