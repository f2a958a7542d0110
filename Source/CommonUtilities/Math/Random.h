#pragma once

#include "CommonUtilities/Math/Vector3.h"

#include <cstdint>
#include <utility>

// Every function draws from one program-wide engine, which is not locked: draw from one thread
// at a time. Composite draws take their components in a fixed order (z, then y, then x), so a
// seeded engine repeats its results.
namespace CommonUtilities
{
	// Seeds the engine from the system's entropy source; done once at program start.
	void InitRandomEngine();
	void SeedRandomEngine(const std::uint32_t& aSeed);

	// A value in [min, max).
	float RandomInRange(const float& aMin, const float& aMax);
	float RandomInRange(const std::pair<float, float>& aRange);
	Vector3<float> RandomInRange(const std::pair<Vector3<float>, Vector3<float>>& aRange);

	// An integer in [min, max], both ends included.
	int RandomInRange(const int& aMin, const int& aMax);

	// Uniform in volume: the distance from the centre is the cube root of a uniform draw. The
	// direction comes from a cube, so it leans towards the cube's corners.
	Vector3<float> RandomPointInUnitSphere();
}
