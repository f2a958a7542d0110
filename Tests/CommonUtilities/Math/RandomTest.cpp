/*
 * Checks ranges, distribution, draw order and repeatability of the random functions. They share
 * one engine, so a test that depends on particular values seeds it first, and each call moves the
 * sequence on for the next. The order tests seed, call the function, seed again with the same
 * number and rebuild the result from plain unit draws. Changing the number or order of draws
 * inside a function therefore breaks them even if the distribution stays the same.
 */
#include <gtest/gtest.h>

#include "AssertionCatcher.h"
#include "CommonUtilities/Math/Random.h"
#include "MathTestHelpers.h"

#include <array>
#include <cmath>
#include <vector>

using namespace CommonUtilities;

namespace
{
	constexpr int DRAWS = 20000;

	// Exposes the engine's sequence as numbers in 0..1, from which the order tests recompute what
	// another function should have returned.
	std::vector<float> DrawUnits(int aCount)
	{
		std::vector<float> units;
		for (int index = 0; index < aCount; ++index)
		{
			units.push_back(RandomInRange(0.0f, 1.0f));
		}
		return units;
	}
}

TEST(Random, FloatRangesStayInsideTheHalfOpenInterval)
{
	SeedRandomEngine(1);
	struct Case
	{
		float myMin;
		float myMax;
	};
	const Case cases[] = { { 0.0f, 1.0f }, { -500.0f, 500.0f }, { 2.0f, 2.5f }, { -3.0f, -1.0f } };
	for (const Case& testCase : cases)
	{
		double sum = 0.0;
		for (int draw = 0; draw < DRAWS; ++draw)
		{
			const float value = RandomInRange(testCase.myMin, testCase.myMax);
			ASSERT_GE(value, testCase.myMin);
			ASSERT_LT(value, testCase.myMax);
			sum += value;
		}
		const double middle = (testCase.myMin + testCase.myMax) / 2.0;
		// The mean of 20000 uniform draws has a standard error of about 0.002 of the range's
		// width, so 0.02 leaves roughly ten times that as margin.
		EXPECT_NEAR(sum / DRAWS, middle, (testCase.myMax - testCase.myMin) * 0.02) << testCase.myMin << ".." << testCase.myMax;
	}
}

TEST(Random, EmptyRangesGiveTheirOnlyValue)
{
	for (int draw = 0; draw < 100; ++draw)
	{
		EXPECT_EQ(RandomInRange(3, 3), 3);
		// A half-open interval with equal ends contains nothing, yet the call must return that end
		// rather than fail.
		EXPECT_EQ(RandomInRange(1.0f, 1.0f), 1.0f);
		EXPECT_EQ(RandomInRange(std::pair(-2.0f, -2.0f)), -2.0f);
		EXPECT_EQ(RandomInRange(std::pair(Vector3f(1, 2, 3), Vector3f(1, 2, 3))), Vector3f(1, 2, 3));
	}
}

TEST(Random, IntegerRangesIncludeBothEnds)
{
	SeedRandomEngine(2);
	struct Case
	{
		int myMin;
		int myMax;
	};
	const Case cases[] = { { 0, 9 }, { -3, 1 }, { 5, 6 } };
	for (const Case& testCase : cases)
	{
		// One counter per possible value, shifted so that the minimum lands at index 0: for -3..1
		// there are five, and -1 is counted at index 2.
		std::vector<int> hits(static_cast<std::size_t>(testCase.myMax - testCase.myMin + 1), 0);
		for (int draw = 0; draw < 2000; ++draw)
		{
			const int value = RandomInRange(testCase.myMin, testCase.myMax);
			ASSERT_GE(value, testCase.myMin);
			ASSERT_LE(value, testCase.myMax);
			++hits[static_cast<std::size_t>(value - testCase.myMin)];
		}
		for (const int count : hits)
		{
			EXPECT_GT(count, 0) << testCase.myMin << ".." << testCase.myMax;
		}
	}
}

TEST(Random, IntegerRangeWithMinAboveMaxIsAProgrammingError)
{
	EXPECT_ASSERTION(RandomInRange(4, 3), "aMin <= aMax");
}

TEST(Random, PairOverloadDrawsLikeTheTwoArgumentForm)
{
	SeedRandomEngine(3);
	const float fromPair = RandomInRange(std::pair(-2.0f, 6.0f));
	SeedRandomEngine(3);
	EXPECT_EQ(fromPair, RandomInRange(-2.0f, 6.0f));
}

TEST(Random, VectorRangeDrawsZThenYThenX)
{
	const Vector3f min(-1.0f, 10.0f, 100.0f);
	const Vector3f max(1.0f, 20.0f, 300.0f);

	SeedRandomEngine(4);
	const Vector3f drawn = RandomInRange(std::pair(min, max));
	// Taken straight after the vector so that it reveals how many draws the vector used up.
	const float next = RandomInRange(0.0f, 1.0f);

	SeedRandomEngine(4);
	const std::vector<float> units = DrawUnits(4);
	// Each unit draw is stretched onto its axis: 0.25 on z would give 100 + 200 * 0.25 = 150.
	EXPECT_FLOAT_EQ(drawn.z, min.z + (max.z - min.z) * units[0]);
	EXPECT_FLOAT_EQ(drawn.y, min.y + (max.y - min.y) * units[1]);
	EXPECT_FLOAT_EQ(drawn.x, min.x + (max.x - min.x) * units[2]);
	EXPECT_EQ(next, units[3]) << "exactly three draws";

	SeedRandomEngine(5);
	for (int draw = 0; draw < 1000; ++draw)
	{
		const Vector3f value = RandomInRange(std::pair(min, max));
		ASSERT_TRUE(value.x >= min.x && value.x < max.x && value.y >= min.y && value.y < max.y && value.z >= min.z &&
			value.z < max.z)
			<< testing::PrintToString(value);
	}
}

TEST(Random, PointInUnitSphereDrawsRadiusThenZThenYThenX)
{
	SeedRandomEngine(6);
	const Vector3f point = RandomPointInUnitSphere();
	const float next = RandomInRange(0.0f, 1.0f);

	SeedRandomEngine(6);
	const std::vector<float> units = DrawUnits(5);
	// Volume grows with the cube of the radius, so the cube root spreads points evenly over it: a
	// draw of 0.125 gives radius 0.5.
	const float radius = std::cbrt(units[0]);
	// The indices run backwards because z is drawn first, right after the radius. Each draw is
	// mapped from 0..1 to -1..1.
	const Vector3f direction(-1.0f + 2.0f * units[3], -1.0f + 2.0f * units[2], -1.0f + 2.0f * units[1]);
	EXPECT_TRUE(VectorsNear(point, direction / direction.Length() * radius, 1e-6f));
	EXPECT_EQ(next, units[4]) << "exactly four draws";
}

TEST(Random, PointsInUnitSphereAreUniformInVolume)
{
	SeedRandomEngine(7);
	int insideHalfRadius = 0;
	std::array<int, 3> positive = {};
	for (int draw = 0; draw < DRAWS; ++draw)
	{
		const Vector3f point = RandomPointInUnitSphere();
		// Normalizing and scaling both round, so a point near the surface may come out slightly
		// longer than 1.
		ASSERT_LE(point.Length(), 1.0f + 1e-6f) << testing::PrintToString(point);
		insideHalfRadius += point.Length() < 0.5f ? 1 : 0;
		positive[0] += point.x > 0 ? 1 : 0;
		positive[1] += point.y > 0 ? 1 : 0;
		positive[2] += point.z > 0 ? 1 : 0;
	}
	// The inner ball of half the radius holds an eighth of the volume.
	EXPECT_NEAR(insideHalfRadius / static_cast<double>(DRAWS), 0.125, 0.01);
	for (const int count : positive)
	{
		EXPECT_NEAR(count / static_cast<double>(DRAWS), 0.5, 0.02);
	}
}

TEST(Random, SameSeedRepeatsEveryDrawAndInitReseeds)
{
	const auto drawSequence = []
	{
		std::vector<float> values;
		values.push_back(RandomInRange(0.0f, 1.0f));
		// Integers up to 1000000 fit a float exactly, so the conversion hides no difference
		// between sequences.
		values.push_back(static_cast<float>(RandomInRange(0, 1000000)));
		const Vector3f box = RandomInRange(std::pair(Vector3f(), Vector3f(1, 1, 1)));
		const Vector3f sphere = RandomPointInUnitSphere();
		values.insert(values.end(), { box.x, box.y, box.z, sphere.x, sphere.y, sphere.z });
		return values;
	};

	SeedRandomEngine(8);
	const std::vector<float> first = drawSequence();
	SeedRandomEngine(8);
	EXPECT_EQ(drawSequence(), first);
	SeedRandomEngine(9);
	EXPECT_NE(drawSequence(), first);

	// Going back to seed 8 matters: if InitRandomEngine left the engine alone, the sequence would
	// equal the first one and the check would fail.
	SeedRandomEngine(8);
	InitRandomEngine();
	EXPECT_NE(drawSequence(), first);
}
