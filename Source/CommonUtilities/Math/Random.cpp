/*
 * Supplies random floats, integers and vectors from one shared Mersenne Twister engine. Float
 * draws scale DrawUnit's result through DrawBetween, while integers use a standard distribution on
 * the same engine, so each draw shifts the results of those after it.
 */
#include "CommonUtilities/Math/Random.h"

#include "Platform/System/Assert.h"

#include <cmath>
#include <limits>
#include <random>

namespace CommonUtilities
{
	namespace
	{
		std::mt19937& GetEngine()
		{
			// Built on first use, so the static initialiser below can seed it, whatever the order
			// of initialisation across source files.
			static std::mt19937 ourEngine;
			return ourEngine;
		}

		// One engine output per draw, in [0, 1).
		float DrawUnit()
		{
			return std::generate_canonical<float, std::numeric_limits<float>::digits>(GetEngine());
		}

		float DrawBetween(const float& aMin, const float& aMax)
		{
			// For 2 to 6, a unit draw of 0.25 gives 3.
			return aMin + (aMax - aMin) * DrawUnit();
		}

		[[maybe_unused]] const bool ourEngineSeeded = (InitRandomEngine(), true);
	}

	void InitRandomEngine()
	{
		SeedRandomEngine(std::random_device()());
	}

	void SeedRandomEngine(const std::uint32_t& aSeed)
	{
		GetEngine().seed(aSeed);
	}

	float RandomInRange(const float& aMin, const float& aMax)
	{
		return DrawBetween(aMin, aMax);
	}

	float RandomInRange(const std::pair<float, float>& aRange)
	{
		return DrawBetween(aRange.first, aRange.second);
	}

	Vector3<float> RandomInRange(const std::pair<Vector3<float>, Vector3<float>>& aRange)
	{
		const Vector3<float>& min = aRange.first;
		const Vector3<float>& max = aRange.second;
		// Separate statements fix the draw order; as constructor arguments, the draws could run in
		// any order.
		const float z = DrawBetween(min.z, max.z);
		const float y = DrawBetween(min.y, max.y);
		const float x = DrawBetween(min.x, max.x);
		return Vector3<float>(x, y, z);
	}

	int RandomInRange(const int& aMin, const int& aMax)
	{
		// The standard distribution has undefined behaviour when min exceeds max.
		CU_ASSERT(aMin <= aMax && "RandomInRange needs min <= max");
		return std::uniform_int_distribution<int>(aMin, aMax)(GetEngine());
	}

	Vector3<float> RandomPointInUnitSphere()
	{
		// A draw of 0.125 gives radius 0.5, matching the eighth of the volume that lies within
		// half the radius.
		const float radius = std::cbrt(DrawUnit());
		const float z = DrawBetween(-1.0f, 1.0f);
		const float y = DrawBetween(-1.0f, 1.0f);
		const float x = DrawBetween(-1.0f, 1.0f);
		// The zero direction (all three draws at the centre) stays at the origin instead of
		// dividing by zero.
		return Vector3<float>(x, y, z).GetNormalized() * radius;
	}
}
